/*
 * Plays the pet screen through taps and reads back its texts, fills and visible parts, along with
 * the pet's saved state and the meat balance. A test first shapes Wisp's catalogue entry and
 * progress, then opens the screen with BtnPet. Progress written while the screen is open is
 * followed by a tap on the pet's own button, which draws the panel again before it is checked. The
 * slide of the panel is the exception to the tapping: it is measured frame by frame after a direct
 * call to the screen.
 */
#include "engine/base/Ease.h"
#include "engine/base/Numbers.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Terms.h"
#include "engine/ui/Text.h"
#include "game/core/DataControl.h"
#include "game/economy/pets/UIPet.h"
#include "platform/local/LocalPlatform.h"
#include "support/MenuTest.h"

namespace korvel {
namespace {

/// The pet screen, on Wisp, the first pet.
class PetScreen : public MenuTest {
protected:
    // Returns the live catalogue entry, so whatever a test changes through it is what the screen
    // reads.
    static PetInfos& Wisp() { return DataControl::Ins->GetDataPet().listPet[0]; }
    static std::string General(float value) { return Numbers::Decimal(value).digits; }
    static float Bar() { return At("UIPet/Info/Experience/Fill").Get<Image>()->fill; }

    /// Gives Wisp three levels, with the experience each one takes from the one before.
    static void Levels(float toSecond, float toThird) {
        std::vector<PetInfo>& levels = Wisp().levelPet;
        // Whatever the catalogue holds, index 2 becomes the last level, which the tests of the
        // full bar rely on.
        levels.resize(3);
        for (int i = 0; i < 3; ++i) {
            levels[i].level = i;
            levels[i].damage = 10.5f + i;
            levels[i].hp = 200 + 100 * i;
            levels[i].critDamge = 150 + 2.5f * i;
            levels[i].critRate = 5 + i;
        }
        // The experience stands on the level it leads to: at level index 0 the bar divides by
        // levels[1].exp, so 250 of 1000 fills a quarter. The first level's own value is left
        // alone.
        levels[1].exp = toSecond;
        levels[2].exp = toThird;
    }

    void Feed() { Tap("UIPet/Info/Feed/Button"); }
};

TEST_F(PetScreen, EachStatShowsThisLevelAndTheNext) {
    Levels(1000, 2000);
    Wisp().SetIsBuy(true);
    Wisp().SetCurrExp(250);
    Tap("BtnPet");
    EXPECT_EQ(TextOf("UIPet/Info/Level"), "Level 1") << "the level index plus one";
    EXPECT_EQ(TextOf("UIPet/Info/Name"), Tr(Wisp().namePet));
    EXPECT_EQ(TextOf("UIPet/Info/Description"), Tr(Wisp().des));
    const std::pair<const char*, std::pair<float, float>> rows[] = {
        {"Damage", {10.5f, 11.5f}},
        {"Hp", {200, 300}},
        {"CritHit", {150, 152.5f}},
        {"CritRate", {5, 6}},
    };
    for (const auto& [row, values] : rows) {
        const std::string stat = std::string("UIPet/Info/Stats/") + row;
        EXPECT_EQ(TextOf(stat + "/Value"), General(values.first)) << row;
        EXPECT_EQ(TextOf(stat + "/Gain"), General(values.second)) << row;
    }
    EXPECT_FLOAT_EQ(Bar(), 0.25f);
    EXPECT_EQ(TextOf("UIPet/Info/Experience"), "") << "a bar, and no figures";

    // At the last level both show that level, and the bar is full.
    Wisp().SetCurrLevelPet(2);
    // The level was set behind the screen's back, so the pet is picked again to redraw the panel.
    // Its experience is still 250, and the bar is full all the same.
    Tap("UIPet/Pet1");
    EXPECT_EQ(TextOf("UIPet/Info/Level"), "Level 3");
    EXPECT_EQ(TextOf("UIPet/Info/Stats/Damage/Value"), "12.5");
    EXPECT_EQ(TextOf("UIPet/Info/Stats/Damage/Gain"), "12.5");
    EXPECT_FLOAT_EQ(Bar(), 1);
}

TEST_F(PetScreen, LeftOverExperienceIsDroppedAtALevelUp) {
    struct Case {
        float toSecond;
        std::vector<std::pair<int, int>> afterEachMeal;  // level index, experience
    };
    // A meal is worth 800. Against 1000 the first one only fills the bar, and the second makes
    // 1600, of which the 600 to spare is lost. Against 500 a single meal loses 300, and against
    // 800 reaching the figure exactly is enough.
    const Case cases[] = {
        {1000, {{0, 800}, {1, 0}}},
        {500, {{1, 0}}},
        {800, {{1, 0}}},
    };
    for (const Case& c : cases) {
        OpenMenu();
        // The 5000 for the third level is far more than a meal gives, so no case can climb two
        // levels.
        Levels(c.toSecond, 5000);
        Wisp().SetIsBuy(true);
        Wisp().SetCurrLevelPet(0);
        Wisp().SetCurrExp(0);
        SetBalance(Currency::meat, 5);
        Tap("BtnPet");
        int64_t meat = 5;
        for (const auto& [level, exp] : c.afterEachMeal) {
            Feed();
            EXPECT_EQ(Wisp().CurrLevelPet(), level) << c.toSecond;
            EXPECT_EQ(Wisp().CurrExp(), exp) << c.toSecond;
            EXPECT_EQ(Wallet::Balance(Currency::meat), --meat) << c.toSecond;
        }
    }
}

TEST_F(PetScreen, OnlyAnOwnedPetCanBeFedOrEquippedAndEquippingHasNoWayBack) {
    Tap("BtnPet");
    EXPECT_TRUE(IsTappable("UIPet/Info/Buy1"));
    EXPECT_FALSE(IsShown("UIPet/Info/Feed"));
    EXPECT_FALSE(IsShown("UIPet/Info/Equip"));

    Wisp().SetIsBuy(true);
    DataControl::Ins->GetDataPet().listPet[1].SetIsBuy(true);
    Tap("UIPet/Pet1");
    EXPECT_FALSE(IsTappable("UIPet/Info/Buy1"));
    EXPECT_TRUE(IsShown("UIPet/Info/Feed"));
    EXPECT_TRUE(IsTappable("UIPet/Info/Equip"));
    Tap("UIPet/Info/Equip");
    // The saved number counts pets from one, while listPet counts from zero.
    EXPECT_EQ(Prefs::GetInt("DataEquipPet"), 1);
    EXPECT_FALSE(IsShown("UIPet/Info/Equip"));
    EXPECT_TRUE(IsShown("UIPet/Info/Equipped"));

    // Another owned pet still offers Equip, and taking it replaces the first: a pet is taken off
    // only by equipping a different one.
    Tap("UIPet/Pet2");
    EXPECT_TRUE(IsShown("UIPet/Info/Equip"));
    Tap("UIPet/Info/Equip");
    EXPECT_EQ(UIPet::PetEquip(), TypePet::pet2);
}

TEST_F(PetScreen, TheQuestionForMeatShowsABannerWhileItIsUp) {
    const auto banner = [] { return LocalPlatform::Ins->ads->IsBannerShown(); };
    Wisp().SetIsBuy(true);
    Tap("BtnPet");
    // The wait shows that the open screen brings no banner by itself, so the one seen later
    // belongs to the question.
    Advance(10);
    ASSERT_FALSE(banner());
    Feed();
    EXPECT_TRUE(IsShown("PopupAskPet"));
    EXPECT_TRUE(banner());
    Tap("PopupAskPet/Content/No");
    EXPECT_FALSE(IsShown("PopupAskPet"));
    EXPECT_FALSE(banner());
    EXPECT_TRUE(IsShown("UIPet"));

    // Its other answer leaves for the arena's shop, which needs the network.
    Feed();
    Tap("PopupAskPet/Content/Yes");
    EXPECT_FALSE(IsShown("PopupAskPet"));
    EXPECT_FALSE(banner());
}

TEST_F(PetScreen, APickedPetStandsAloneAndItsPanelSlidesInOnAQuinticCurve) {
    Tap("BtnPet");
    const char* figures[] = {"UIPet/Stage/Wisp", "UIPet/Stage/Cinder", "UIPet/Stage/Grom"};
    // The first pet is already shown, so the order starts with another and returns to it last;
    // that way each pick is a real change.
    for (const int picked : {1, 2, 0}) {
        Tap("UIPet/Pet" + std::to_string(picked + 1));
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(IsShown(figures[k]), k == picked) << "picked " << picked << ", " << k;
            EXPECT_EQ(IsShown("UIPet/Pet" + std::to_string(k + 1) + "/Selection"), k == picked)
                << "picked " << picked << ", " << k;
        }
    }

    // The panel's way, frame by frame, against the curve over 0.35 s: the same curve
    // from one frame to the next, whichever frame it starts on.
    Node& panel = At("UIPet/Info");
    // The resting place has to be read before the next pick moves the panel away.
    const float rest = panel.position.x;
    UIPet& screen = *At("UIPet").Get<UIPet>();
    // Called directly so that the starting place can be read before a frame has moved the panel.
    screen.OnClickPet(1, false);
    const float start = panel.position.x;
    // The shares below divide by this distance, so it must not be zero.
    ASSERT_NE(start, rest) << "the panel starts away from where it rests";
    std::vector<float> shares;
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        shares.push_back((panel.position.x - start) / (rest - start));
    }
    // Compares the whole run with the curve for a slide that starts the given number of frames
    // late. Share k is taken after k + 1 frames, so shares[4] stands for 5 frames of travel, or 4
    // when one late. The clamp holds the curve at 0 before the start and at 1 after 0.35 s. One
    // delay must fit all the frames.
    const auto fits = [&](int late) {
        for (size_t k = 0; k < shares.size(); ++k) {
            const float t = std::clamp(
                static_cast<float>((static_cast<double>(k) + 1 - late) / fps / 0.35), 0.0f, 1.0f);
            if (std::abs(shares[k] - Eased(Ease::inOutQuint, t)) > 1e-3f) return false;
        }
        return true;
    };
    EXPECT_TRUE(fits(0) || fits(1)) << "after 5 frames " << shares[4] << ", after 10 " << shares[9]
                                    << ", after 20 " << shares[19];
    EXPECT_FLOAT_EQ(panel.position.x, rest);
}

TEST_F(PetScreen, ALevelUpShowsItsEffectAndTheLastLevelAFullBar) {
    // One meal of 800 is exactly what the second level takes, so a single feeding shows the
    // effect.
    Levels(800, 5000);
    Wisp().SetIsBuy(true);
    SetBalance(Currency::meat, 2);
    Tap("BtnPet");
    EXPECT_FALSE(IsShown("UIPet/Stage/LevelUp"));
    Feed();
    EXPECT_EQ(Wisp().CurrLevelPet(), 1);
    EXPECT_TRUE(IsShown("UIPet/Stage/LevelUp"));

    Wisp().SetCurrLevelPet(2);
    Tap("UIPet/Pet1");
    EXPECT_TRUE(IsShown("UIPet/Info/Experience"));
    EXPECT_FLOAT_EQ(Bar(), 1);
    EXPECT_EQ(TextOf("UIPet/Info/Experience"), "");
}

// The meat is checked before the level: a pet that can't grow any further still gets the question
// instead of a message.
TEST_F(PetScreen, WithoutMeatEvenAPetAtItsLastLevelAsksForMeat) {
    Levels(800, 5000);
    Wisp().SetIsBuy(true);
    Wisp().SetCurrLevelPet(2);
    SetBalance(Currency::meat, 0);
    Tap("BtnPet");
    const std::string toast = LastToast();
    Feed();
    EXPECT_TRUE(IsShown("PopupAskPet"));
    EXPECT_EQ(LastToast(), toast) << "no word of the highest level";
}

TEST_F(PetScreen, TheMeatBalanceIsGroupedAndFollowsPurchasesMadeElsewhere) {
    SetBalance(Currency::meat, 12345);
    Tap("BtnPet");
    EXPECT_EQ(TextOf("UIPet/TopBar/Balances/Meat/Amount"), "12,345");
    // The balance changes while the screen is closed, so the second opening has to read it afresh.
    PressBack();
    SetBalance(Currency::meat, 7);
    Tap("BtnPet");
    EXPECT_EQ(TextOf("UIPet/TopBar/Balances/Meat/Amount"), "7");
}

}  // namespace
}  // namespace korvel
