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
    static PetInfos& Wisp() { return DataControl::Ins->GetDataPet().listPet[0]; }
    static std::string General(float value) { return Numbers::Decimal(value).digits; }
    static float Bar() { return At("UIPet/Info/Experience/Fill").Get<Image>()->fill; }

    /// Gives Wisp three levels, with the experience each one takes from the one before.
    static void Levels(float toSecond, float toThird) {
        std::vector<PetInfo>& levels = Wisp().levelPet;
        levels.resize(3);
        for (int i = 0; i < 3; ++i) {
            levels[i].level = i;
            levels[i].damage = 10.5f + i;
            levels[i].hp = 200 + 100 * i;
            levels[i].critDamge = 150 + 2.5f * i;
            levels[i].critRate = 5 + i;
        }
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

    // At the last level both show that level, and the bar is full.
    Wisp().SetCurrLevelPet(2);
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
    const Case cases[] = {
        {1000, {{0, 800}, {1, 0}}},
        {500, {{1, 0}}},
        {800, {{1, 0}}},
    };
    for (const Case& c : cases) {
        OpenMenu();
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
    EXPECT_EQ(Prefs::GetInt("DataEquipPet"), 1);
    EXPECT_FALSE(IsShown("UIPet/Info/Equip"));
    EXPECT_TRUE(IsShown("UIPet/Info/Equipped"));

    Tap("UIPet/Pet2");
    EXPECT_TRUE(IsShown("UIPet/Info/Equip"));
    Tap("UIPet/Info/Equip");
    EXPECT_EQ(UIPet::PetEquip(), TypePet::pet2);
}

TEST_F(PetScreen, TheQuestionForMeatShowsABannerWhileItIsUp) {
    const auto banner = [] { return LocalPlatform::Ins->ads->IsBannerShown(); };
    Wisp().SetIsBuy(true);
    Tap("BtnPet");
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

TEST_F(PetScreen, TheMeatBalanceIsGroupedAndFollowsPurchasesMadeElsewhere) {
    SetBalance(Currency::meat, 12345);
    Tap("BtnPet");
    EXPECT_EQ(TextOf("UIPet/TopBar/Balances/Meat/Amount"), "12,345");
    PressBack();
    SetBalance(Currency::meat, 7);
    Tap("BtnPet");
    EXPECT_EQ(TextOf("UIPet/TopBar/Balances/Meat/Amount"), "7");
}

}  // namespace
}  // namespace korvel
