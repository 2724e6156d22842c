/*
 * Drives the hero screen's skill tab by taps and checks what it shows, what an upgrade costs and
 * when one is offered. The tests write their values straight into the shared DataControl tables
 * and the saved preferences, open the tab, and read texts, markup and visibility back by node
 * path. A test that changes a table while the tab is open taps the skill's cell again before it
 * reads the result. Levels are saved counting from 0 but shown counting from 1, so most
 * expectations differ from the stored number by one.
 */
#include "engine/base/Numbers.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Terms.h"
#include "engine/ui/Text.h"
#include "game/core/DataControl.h"
#include "game/economy/roster/SkillDescription.h"
#include "support/MenuTest.h"

namespace korvel {
namespace {

constexpr std::string_view about = "EquipUI/Skills/About/";

/// The hero screen's skill tab, for Aldric, whose first skill the tests price and time.
class HeroSkills : public MenuTest {
protected:
    static HeroInfo& Hero(HeroType type) { return *DataControl::Ins->dataHero.FindHero(type); }
    static Skill& FirstSkill() { return Hero(HeroType::Player1).dataSkill.listSkill[0]; }

    // Reads the raw markup, not the plain text, so that a test can check the colour tag around a
    // value as well as the value.
    static std::string MarkupOf(std::string_view node) {
        return Ref<Text>(At(std::string(about) + std::string(node)).Get<Text>())->Markup();
    }
    static bool Has(const std::string& markup, const std::string& part) {
        return markup.find(part) != std::string::npos;
    }

    /// Gives the first skill five levels at the given prices.
    static void PriceLevels(const std::vector<int>& prices) {
        std::vector<DataSkillLevel>& levels = FirstSkill().dataLevel;
        // New places are filled with copies of the last level, so the table must not be empty;
        // levels beyond the given prices are cut off. With {0, 0, 200} exactly three levels
        // remain, and only their coin is overwritten.
        levels.resize(prices.size(), levels.back());
        for (size_t i = 0; i < prices.size(); ++i) levels[i].coin = prices[i];
    }

    void OpenSkills() {
        Tap("BtnEquipment");
        Tap("EquipUI/Tabs/Skills");
    }
    void Upgrade() { Tap(std::string(about) + "Upgrade"); }
};

TEST_F(HeroSkills, EveryLineOfTheChosenSkillIsShownInItsGreen) {
    Skill& skill = FirstSkill();
    skill.timeCoolDown = 12.5f;
    skill.levelUnlock = 0;
    PriceLevels({0, 1200, 23000, 40000, 90000});
    skill.dataLevel[2].attackPer = {150};
    // A stored 2 is the third level, so the tab says 3 and asks for the price at index 3, which is
    // 40000.
    Prefs::SetInt(skill.LevelKey(HeroType::Player1), 2);
    const float attack = Hero(HeroType::Player1).attackStart;
    OpenSkills();

    EXPECT_TRUE(Has(MarkupOf("CoolDown"), " <color=#00ff00ff>12.5s</color>"))
        << MarkupOf("CoolDown");
    EXPECT_TRUE(Has(MarkupOf("Unlock"), " <color=#00ff00ff>0</color>")) << MarkupOf("Unlock");
    EXPECT_TRUE(Has(MarkupOf("Level"), " <color=#00ff00ff>3</color>")) << MarkupOf("Level");
    // The price of the next level, as a plain integer.
    EXPECT_EQ(TextOf(std::string(about) + "Upgrade/PriceTag/Price"), "40000");
    EXPECT_EQ(Ref<Text>(At(std::string(about) + "Description").Get<Text>())->Term(), "P1S1");
    // The percentage is that of the level held, dataLevel[2]. With an attack of 40 it would be 40
    // * 150 / 100 = 60.
    const std::string damage = Numbers::F0(attack * 150 / 100);
    EXPECT_TRUE(Has(MarkupOf("Description"), " <color=#00ff00ff>" + damage + "</color>"))
        << MarkupOf("Description");
    EXPECT_EQ(TextOf(std::string(about) + "Name"), Tr(skill.mName));
    EXPECT_EQ(At(std::string(about) + "Icon/Picture").Get<Image>()->image, skill.icon);
}

TEST_F(HeroSkills, TheCoolDownIsInTheGeneralNumberFormat) {
    // No fixed number of decimals satisfies these rows: 8 has no point at all, while 12.25 keeps
    // both digits.
    const std::pair<float, std::string> cases[] = {{8, "8"}, {12.5f, "12.5"}, {12.25f, "12.25"}};
    OpenSkills();
    for (const auto& [seconds, shown] : cases) {
        FirstSkill().timeCoolDown = seconds;
        Tap("EquipUI/Skills/Skill1");
        EXPECT_TRUE(Has(MarkupOf("CoolDown"), " <color=#00ff00ff>" + shown + "s</color>"))
            << MarkupOf("CoolDown");
    }
}

TEST_F(HeroSkills, SeveralValuesInADescriptionAreNumberedFromOne) {
    HeroInfo hero;
    hero.heroType = HeroType::Player3;
    hero.attackStart = 40;
    hero.dataSkill.listSkill.resize(2);
    // The values are percentages of attackStart: 100% of 40 is 40, and 250.5% is 100.2, shown
    // without its fraction as 100. Index 1 of Player3 gives the term P3S2, since terms count from
    // 1.
    hero.dataSkill.listSkill[1].dataLevel = {{.attackPer = {100, 250.5f}}};
    const SkillDescription description = SkillDescription::Of(hero, 1);
    EXPECT_EQ(description.term, "P3S2");
    const TermParameters expected = {{"@1%", " <color=#00ff00ff>40</color>"},
                                     {"@2%", " <color=#00ff00ff>100</color>"}};
    EXPECT_EQ(description.parameters, expected);
}

TEST_F(HeroSkills, FiveLevelsAreBoughtOneATapUpToTheMaxLabel) {
    // The 0 belongs to the level already held and is not charged here, so five levels mean four
    // purchases.
    PriceLevels({0, 100, 200, 300, 400});
    FirstSkill().levelUnlock = 0;
    SetBalance(Currency::coin, 10000);
    OpenSkills();
    EXPECT_TRUE(Has(MarkupOf("Level"), ">1<"));
    EXPECT_EQ(TextOf(std::string(about) + "Upgrade/PriceTag/Price"), "100");
    for (const int price : {100, 200, 300, 400}) {
        // Read again before each tap, so that every step is checked against its own price and not
        // just the sum at the end.
        const int64_t coins = Wallet::Balance(Currency::coin);
        Upgrade();
        EXPECT_EQ(Wallet::Balance(Currency::coin), coins - price);
    }
    // Index 4 is the fifth and last level: the label Max appears, the price goes and the button
    // stops reacting.
    EXPECT_EQ(FirstSkill().GetLevelSkill(HeroType::Player1), 4);
    EXPECT_TRUE(Has(MarkupOf("Level"), " <color=#00ff00ff>5</color>"));
    EXPECT_TRUE(IsShown(std::string(about) + "Max"));
    EXPECT_FALSE(IsShown(std::string(about) + "Upgrade/PriceTag/Price"));
    EXPECT_FALSE(IsTappable(std::string(about) + "Upgrade"));
    EXPECT_FLOAT_EQ(
        Ref<Text>(At(std::string(about) + "Upgrade/PriceTag/Label").Get<Text>())->color.a, 0.5f);
    EXPECT_EQ(Wallet::Balance(Currency::coin), 10000 - 1000);
}

TEST_F(HeroSkills, TheChosenCellCarriesTheMarker) {
    OpenSkills();
    // Skill 1 is already chosen when the tab opens. Putting it last makes the marker come back to
    // it, and the inner loop checks that no earlier cell keeps a marker.
    for (const int chosen : {2, 4, 1}) {
        Tap("EquipUI/Skills/Skill" + std::to_string(chosen));
        for (int k = 1; k <= 4; ++k)
            EXPECT_EQ(IsShown("EquipUI/Skills/List/Skill" + std::to_string(k) + "/Selection"),
                      k == chosen)
                << "chose " << chosen << ", cell " << k;
    }
}

TEST_F(HeroSkills, ALevelPricedAtNothingCostsFiveHundred) {
    // The level to be bought, index 1, is priced at 0. That is charged as 500, not given away.
    PriceLevels({0, 0, 200});
    FirstSkill().levelUnlock = 0;
    // One coin short of the price, to check that the refusal leaves both level and balance alone.
    SetBalance(Currency::coin, 499);
    OpenSkills();
    // What it costs is what it says.
    EXPECT_EQ(TextOf(std::string(about) + "Upgrade/PriceTag/Price"), "500");
    Upgrade();
    EXPECT_TRUE(IsShown("DialogBuyCoin"));
    EXPECT_EQ(FirstSkill().GetLevelSkill(HeroType::Player1), 0);
    EXPECT_EQ(Wallet::Balance(Currency::coin), 499);

    // Closing the dialog leaves the skill tab open, so the second try needs no new OpenSkills.
    PressBack();
    SetBalance(Currency::coin, 500);
    Upgrade();
    EXPECT_EQ(FirstSkill().GetLevelSkill(HeroType::Player1), 1);
    EXPECT_EQ(Wallet::Balance(Currency::coin), 0);
}

TEST_F(HeroSkills, BelowItsUnlockLevelASkillSellsNothingAndSaysFromWhichLevel) {
    HeroInfo& aldric = Hero(HeroType::Player1);
    aldric.LoadRecord();
    ASSERT_TRUE(aldric.SaveDataHero(2, 0));
    // The hero was saved at level 2, so a threshold of 3 is one too high.
    FirstSkill().levelUnlock = 3;
    OpenSkills();
    EXPECT_FALSE(IsShown(std::string(about) + "Upgrade"));
    EXPECT_TRUE(IsShown(std::string(about) + "Unlock"));
    EXPECT_TRUE(Has(MarkupOf("Unlock"), " <color=#00ff00ff>3</color>")) << MarkupOf("Unlock");

    // A threshold equal to the hero's level is enough to sell.
    FirstSkill().levelUnlock = 2;
    Tap("EquipUI/Skills/Skill1");
    EXPECT_TRUE(IsShown(std::string(about) + "Upgrade"));
    EXPECT_FALSE(IsShown(std::string(about) + "Unlock"));
}

TEST_F(HeroSkills, AnotherHeroSelectedOnTheRosterBringsItsOwnSkills) {
    HeroInfo& brunna = Hero(HeroType::Player2);
    // LoadRecord gives access to the hero's own record, so the flag set here is part of what
    // SaveRecord stores.
    brunna.LoadRecord().isUnlock = true;
    ASSERT_TRUE(brunna.SaveRecord());
    Prefs::SetInt(brunna.dataSkill.listSkill[1].LevelKey(HeroType::Player2), 2);
    // Aldric's skills are shown first, so the second visit has to replace them with the new
    // hero's.
    OpenSkills();
    PressBack();
    Tap("BtnShop");
    Tap("Roster/Hero2");
    Tap("Roster/Info/Select");
    PressBack();
    OpenSkills();
    for (int k = 0; k < 2; ++k) {
        const Skill& skill = brunna.dataSkill.listSkill[k];
        const std::string cell = "EquipUI/Skills/List/Skill" + std::to_string(k + 1);
        EXPECT_EQ(TextOf(cell + "/Name"), Tr(skill.mName));
        EXPECT_EQ(At(cell + "/Icon").Get<Image>()->image, skill.icon);
    }
    // The first skill is shown.
    EXPECT_EQ(TextOf(std::string(about) + "Name"), Tr(brunna.dataSkill.listSkill[0].mName));
    Tap("EquipUI/Skills/Skill2");
    EXPECT_TRUE(Has(MarkupOf("Level"), " <color=#00ff00ff>3</color>"));
}

}  // namespace
}  // namespace korvel
