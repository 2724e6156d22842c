/*
 * Follows a hero's numbers from the worn items and the level curves to the values a battle uses.
 * The first tests sum a record and a bag directly, without a battle. Later ones start a battle and
 * call Restart to load the hero again, so preferences have to be set before that call. Opponents
 * and clones come from other data and must leave the player's own state alone.
 */
#include "game/battle/hero/HeroStats.h"

#include "engine/animation/AnimatedFigure.h"
#include "engine/io/Prefs.h"
#include "game/battle/hero/Boosters.h"
#include "game/battle/hero/OpponentBuild.h"
#include "game/battle/hub/LeaderboardArenaInfo.h"
#include "game/battle/hub/StatCurves.h"
#include "game/core/Config.h"
#include "game/core/DataControl.h"
#include "game/core/items/DataItem2.h"
#include "game/core/progress/MapControl.h"
#include "support/HeroTest.h"

namespace korvel {
namespace {

using enum TypeItemDetail;

class HeroSetUp : public HeroTest {
protected:
    static HeroInfo& Aldric() { return *DataControl::Ins->FindHero(HeroType::Player1); }

    /// The first set's sword, armour and amulet, all Legendary and worn.
    void WearFirstSet(int star) {
        bag.Add(1, TypeItem::WeaponSwood, Legendary, 0, star);
        bag.Add(1001, TypeItem::Skin, Legendary, 0, star);
        bag.Add(2001, TypeItem::Crytal, Legendary, 0, star);
        // Slot n wears the nth bag entry, so the bag must be empty beforehand for slots 0, 1 and 2
        // to hold sword, armour and amulet.
        for (int slot = 0; slot < 3; ++slot) record.SetSlot(slot, true, bag.listData[slot].id);
    }

    // Recomputed on each call, so a test can change the bag or the config and simply ask again.
    Equipment Sum() const { return SumEquipment(record, bag, *DataControl::Ins); }

    HeroInfo2 record;
    DataItem2 bag;
};

TEST_F(HeroSetUp, EachItemBringsItsOwnStatsAndForgePerk) {
    WearFirstSet(0);
    const Equipment plain = Sum();
    for (DataItemInfo2& owned : bag.listData) owned.star = 2;
    const Equipment forged = Sum();
    const auto bonus = [](int id) {
        return DataControl::Ins->epItemData.RowOf(id, Legendary).BonusAt(2);
    };

    EXPECT_EQ(plain.stats.attack, std::trunc(plain.weapon->minDamage));
    EXPECT_EQ(plain.perks.usingEffect, WeaponEffect::stun);
    EXPECT_GT(forged.stats.attack, plain.stats.attack);
    EXPECT_GT(forged.stats.hp, plain.stats.hp);
    EXPECT_EQ(forged.stats.critHit, plain.stats.critHit + bonus(2001).hit);
    EXPECT_EQ(forged.stats.critRate, plain.stats.critRate + bonus(2001).rate);
    // A later slot without such a table leaves an earlier one's perk alone.
    EXPECT_EQ(forged.perks.coolDownForge, bonus(1).cooldown);
    EXPECT_EQ(forged.perks.decreaseDmg, bonus(1001).decreaseDmg);
    EXPECT_EQ(forged.perks.expForge, bonus(2001).addExp);

    // The items keep their 2 stars, but the table that turns stars into bonuses is now empty, so
    // attack falls back to the unforged value.
    DataControl::Ins->epItemData = {};
    EXPECT_EQ(Sum().stats.attack, plain.stats.attack) << "no forge record counts as no stars";
    // The stun depends on the grade: the same sword as Rare brings no effect.
    bag.listData[0].typeItemDetail = Rare;
    EXPECT_EQ(Sum().perks.usingEffect, WeaponEffect::none);
}

TEST_F(HeroSetUp, LostAndUnknownItemsCountForNothing) {
    WearFirstSet(0);
    // The sword stays in the bag under an id2 without a definition, while the armour leaves the
    // bag although slot 1 still names it. Neither adds anything to the sum, but only slot 1 is
    // cleared, because the sword's bag entry still exists.
    bag.listData[0].id2 = 99999;
    bag.listData.erase(bag.listData.begin() + 1);

    EXPECT_EQ(Sum().weapon, nullptr);
    EXPECT_EQ(Sum().stats.hp, 0);
    EXPECT_GT(Sum().stats.critHit, 0);
    DropMissingItems(record, bag);
    EXPECT_TRUE(record.slotItems[0].isSet);
    EXPECT_FALSE(record.slotItems[1].isSet);
}

TEST_F(HeroSetUp, TotalsFollowTheLevelAndCriticalValuesStopAtAHundred) {
    // The added stats are attack 10, hp 20, critHit 500 and critRate 1, so critHit is the one that
    // gets cut, from 500 to 100.
    const HeroStats total = TotalStats(Aldric(), 3, {10, 20, 500, 1});
    EXPECT_EQ(total.attack, 10 + StatCurves::GetDamage(3, Aldric().attackStart));
    EXPECT_EQ(total.hp, 20 + StatCurves::GetHp(3, Aldric().hpStart));
    EXPECT_EQ(total.critHit, 100);
    EXPECT_EQ(total.critRate, 1 + Aldric().critRateStart);

    const auto& skills = Aldric().dataSkill.listSkill;
    // The unlock level itself counts: one level below the third skill's gives 2, reaching it gives
    // 3.
    EXPECT_EQ(CountUnlockedSkills(skills, skills[2].levelUnlock - 1), 2);
    EXPECT_EQ(CountUnlockedSkills(skills, skills[2].levelUnlock), 3);
    EXPECT_EQ(CountUnlockedSkills(skills, skills[3].levelUnlock), 4);
}

TEST_F(HeroSetUp, TickedBoostersAreUsedUpAndOnlyThreeCountForQuests) {
    WieldSword(Rare, 2);
    StartAlone();
    const float plainHp = Hero().hp;
    EXPECT_EQ(Hero().ani->skin, "skin2");
    int counted = 0;
    EventDispatcher::RegisterListener(EventID::Quest, Scene::Root(), [&] { ++counted; });
    for (const int id : {0, 2, 3, 5}) Prefs::SetInt(Boosters::TickKey(id), Boosters::ticked);
    Prefs::SetInt(Boosters::CountKey(3), 4);

    // Loading for the arena must not use up the ticks either, since the campaign restart below
    // still has to find them.
    MapControl::Ins->modeGame = ModeGame::Arena;
    Hero().LoadDataHero();
    EXPECT_EQ(Hero().hp, plainHp) << "the arena takes no boosters";

    MapControl::Ins->modeGame = ModeGame::Campaign;
    Restart();
    EXPECT_EQ(Hero().currentHP, plainHp + 500);
    EXPECT_TRUE(Hero().perks.usingPowerFull);
    EXPECT_FALSE(Hero().perks.usingFixedDamage);
    EXPECT_EQ(Prefs::GetInt(Boosters::CountKey(3)), 3);
    // No count was stored for booster 0, and using it must not push the count below zero.
    EXPECT_EQ(Prefs::GetInt(Boosters::CountKey(0)), 0);
    EXPECT_EQ(counted, 3);

    // The previous start cleared the ticks, so this one is back to plain hp.
    Restart();
    EXPECT_EQ(Hero().hp, plainHp);
}

TEST_F(HeroSetUp, TheTutorialLendsALevelThatIsNeverStored) {
    StartAlone({.heroLevel = 1});
    const float ownHp = Hero().hp;
    Prefs::SetInt(Config::DataIntroStart, 0);
    Restart();
    EXPECT_EQ(Hero().level, 39);
    EXPECT_EQ(Hero().maxSkill, 4);
    EXPECT_EQ(Hero().typeItemDetail, Legendary);
    // Level, skills and grade are lent, but hp stays what his own level gives.
    EXPECT_EQ(Hero().hp, ownHp);

    // SaveData and SaveExp are separate ways into the record, and the lent 39 must get through
    // neither.
    Hero().SaveData();
    EXPECT_EQ(Aldric().LoadRecord().currentLevel, 0);
    Hero().totalExp = 10;
    Hero().SaveExp();
    EXPECT_EQ(Aldric().LoadRecord().currentLevel, 0);
}

TEST_F(HeroSetUp, AnOpponentsRecordMayLeaveItsStatsOpen) {
    const auto hpOf = [](std::string text) {
        return OpponentBuild::Of({.hp = std::move(text)}, 1000, 50).hp;
    };
    EXPECT_EQ(hpOf("750"), 750);
    // Text that is empty, not a number, negative or too large falls back to the 1000 passed in. A
    // plain "0" does not: it gives something between 400 and 800.
    for (const char* text : {"", "lots", "-5", "99999999999"}) EXPECT_EQ(hpOf(text), 1000) << text;
    EXPECT_NEAR(hpOf("0"), 600, 200);

    // Levels on both sides of each threshold: the third skill comes at 8, the fourth at 12.
    for (const auto& [level, skills] : {std::pair(7, 2), {8, 3}, {11, 3}, {12, 4}})
        EXPECT_EQ(OpponentBuild::Of({.level = level}, 1, 1).maxSkill, skills) << level;
    EXPECT_EQ(OpponentBuild::Of({.skin_arena = 1}, 1, 1).maxComboAttack, 5);
    EXPECT_LT(OpponentBuild::Of({.skin_arena = 0}, 1, 1).maxComboAttack, 5);
}

TEST_F(HeroSetUp, ComputerDrivenHeroesLeaveThePlayersBattleAlone) {
    StartAlone();
    // Raised first, so that a computer-driven hero resetting it while loading would show up below.
    Hub().screen->isRevied = true;
    const PlayerControl& opponent = AddOpponent({.damage = "70", .skin_arena = 99});
    const PlayerControl& clone = AddClone(TypeCharacter::Enemy);
    Step(2);

    EXPECT_TRUE(Hub().screen->isRevied);
    EXPECT_EQ(opponent.attackStart, 70);
    EXPECT_EQ(opponent.ani->skin, "skin8");
    EXPECT_EQ(clone.currentHP, Hero().hp / 2);
    EventDispatcher::PostEvent(EventID::LevelUp, 10.0f);
    EXPECT_GT(Hero().totalExp, 0);
}

}  // namespace
}  // namespace korvel
