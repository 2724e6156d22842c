/*
 * Checks what a pickup gives, for how long, and to whom. The tests hand buffs straight to the
 * screen's StartBuff with the hero who collects them, then advance time and compare the hero's own
 * fields with the icons and bars of the interface. Timed buffs are checked shortly before and
 * shortly after they end: eight seconds in a normal battle, ten in the arena. Some fields change
 * on the next frame and not inside StartBuff, so a Step comes before those checks.
 */
#include <functional>

#include "InterfaceTest.h"
#include "engine/animation/Afterimage.h"
#include "engine/base/Time.h"
#include "engine/render/Particles.h"

namespace korvel {
namespace {

class BuffsTest : public InterfaceTest {
protected:
    /// The damage buff has run out: no bonus, no icon and no glow on the hero.
    static void ExpectDamageBuffOver() {
        EXPECT_EQ(Hero().bonusAttack, 0);
        EXPECT_FALSE(Shows("Buffs/Damage"));
        EXPECT_FALSE(Hero().buffDamageItem->IsActive());
    }
};

TEST_F(BuffsTest, ASecondPickupStartsItsTimeOverAndLeavesOtherBuffsAlone) {
    StartBattle();
    Screen().StartBuff(TypeItemDrop::damage, Hero());
    Screen().StartBuff(TypeItemDrop::shield, Hero());
    Advance(5);
    EXPECT_TRUE(Hero().isProtectByItem);

    Screen().StartBuff(TypeItemDrop::damage, Hero());
    // The condition is the failure: it comes true if the bonus leaves 1.5 times the attack on a
    // frame within 7.9 s, so a false result means that it held throughout. The shield, taken 5 s
    // earlier, runs out 3 s into this wait.
    EXPECT_FALSE(AdvanceUntil([] { return Hero().bonusAttack != Hero().attack * 1.5f; }, 7.9f));
    EXPECT_FALSE(Hero().isProtectByItem);
    // About 0.1 s is left, and the seconds are rounded up.
    EXPECT_EQ(TextOf("Buffs/Damage/Seconds"), "1");

    Advance(0.2f);
    ExpectDamageBuffOver();
}

TEST_F(BuffsTest, HealthGivesBackTheWholePartOfThirtyFivePerCentUpToTheMaximum) {
    StartBattle();
    // The gain is 35% of the maximum with the fraction dropped: 101 gives 35, so 50 becomes 85,
    // and 1055 gives 369, so 1 becomes 370. At 1000 the gain of 350 would lead to 1250 and is cut
    // to the maximum.
    const struct {
        float maximum, before, after;
    } cases[] = {{101, 50, 85}, {100, 100, 100}, {1000, 900, 1000}, {1055, 1, 370}};
    Particles& healing = *Hero().node().Find("Healing")->Get<Particles>();
    for (const auto& [maximum, before, after] : cases) {
        Hero().hp = maximum;
        Hero().currentHP = before;
        // Stopped first, so that particles playing below come from this pickup and not from the
        // case before.
        healing.Stop(true);
        Screen().StartBuff(TypeItemDrop::hp, Hero());
        EXPECT_EQ(Hero().currentHP, after) << maximum << " " << before;
        EXPECT_FLOAT_EQ(FillOf("Hero/Health"), after / maximum);
        Step();
        EXPECT_TRUE(healing.IsPlaying());
    }
}

TEST_F(BuffsTest, TheDamageBuffFollowsTheAttackOverAnySkillsBonusForEightSeconds) {
    StartBattle();
    EXPECT_FALSE(Shows("Buffs/Damage"));
    Hero().attack = 40;
    Hero().bonusAttack = 7;
    Screen().StartBuff(TypeItemDrop::damage, Hero());
    EXPECT_TRUE(Shows("Buffs/Damage"));
    EXPECT_TRUE(Hero().buffDamageItem->IsActive());
    Step();
    // 1.5 times 40 replaces the 7 set above; added to it, it would give 67.
    EXPECT_EQ(Hero().bonusAttack, 60);

    // Attack and bonus change while the buff runs, and the bonus must be worked out again: 1.5
    // times 30 is 45.
    Hero().attack = 30;
    Hero().bonusAttack = 7;
    Advance(4 - 1 / 60.0f);
    EXPECT_EQ(Hero().bonusAttack, 45);
    // The bar drains with the tween's default easing, out-quad: a quarter is left half way.
    EXPECT_NEAR(FillOf("Buffs/Damage/Time"), 0.25f, 0.01f);

    // A pause stops it.
    Time::SetScale(0);
    Advance(5);
    EXPECT_TRUE(Shows("Buffs/Damage"));
    Time::SetScale(1);
    // The pause does not count, so this makes 7.95 s of game time, and the next advance passes 8
    // s.
    Advance(3.95f);
    EXPECT_EQ(Hero().bonusAttack, 45);
    Advance(0.1f);
    ExpectDamageBuffOver();
}

TEST_F(BuffsTest, TheShieldShowsOnTheHeroAndProtectsHimForEightSeconds) {
    StartBattle();
    Screen().StartBuff(TypeItemDrop::shield, Hero());
    EXPECT_TRUE(Shows("Buffs/Shield"));
    Step();
    EXPECT_TRUE(Hero().isProtectByItem);
    EXPECT_TRUE(Hero().shieldItem->IsActive());

    Advance(7.95f);
    EXPECT_TRUE(Hero().isProtectByItem);
    EXPECT_TRUE(Shows("Buffs/Shield"));
    Advance(0.1f);
    EXPECT_FALSE(Hero().isProtectByItem);
    EXPECT_FALSE(Hero().shieldItem->IsActive());
    EXPECT_FALSE(Shows("Buffs/Shield"));
}

TEST_F(BuffsTest, ARestartEndsThem) {
    StartBattle();
    Screen().StartBuff(TypeItemDrop::shield, Hero());
    Restart();
    EXPECT_FALSE(Hero().isProtectByItem);
    EXPECT_FALSE(Shows("Buffs/Shield"));
}

TEST_F(BuffsTest, InTheArenaThePlayersAttackAndRankCountForTheOpponentToo) {
    StartArena();
    ArenaMatch::Ins->bonusItemDamage = 10;
    ArenaMatch::Ins->bonusItemHp = 20;
    // The attack is set on the hero although the opponent collects, because the buff is to be
    // reckoned from the player's side. The gain of 180 stays far below the maximum of 1005, so no
    // cap hides a wrong sum.
    Hero().attack = 500;
    Opponent().hp = 1005;
    Opponent().currentHP = 100;

    Screen().StartBuff(TypeItemDrop::hpArena, Opponent());
    EXPECT_EQ(Opponent().currentHP, 280);

    Screen().StartBuff(TypeItemDrop::damageArena, Opponent());
    Advance(9.9f);
    EXPECT_EQ(Opponent().bonusAttack, 110);
    EXPECT_EQ(Hero().bonusAttack, 0);
    EXPECT_TRUE(Shows("OpponentBuffs/Damage"));
    EXPECT_FALSE(Shows("Buffs/Damage"));
    Advance(0.2f);
    EXPECT_EQ(Opponent().bonusAttack, 0);
}

TEST_F(BuffsTest, InTheArenaEachSideHasTenSecondsOfEachTimedBuff) {
    StartArena();
    const struct {
        TypeItemDrop kind;
        const char* bar;
        std::function<bool(const PlayerControl&)> on;
    } buffs[] = {
        {TypeItemDrop::damageArena, "Damage",
         [](const PlayerControl& hero) { return hero.bonusAttack > 0; }},
        {TypeItemDrop::shieldArena, "Shield",
         [](const PlayerControl& hero) { return hero.isProtectByItem; }},
        {TypeItemDrop::speedArena, "Speed",
         [](const PlayerControl& hero) { return hero.afterimage && hero.afterimage->on; }},
    };
    // The six rounds of 18.1 s share one fight and take 108.6 s, within the two minutes of the
    // arena's clock. More kinds or longer buffs could run past its end.
    for (const auto& buff : buffs) {
        for (const bool opponent : {false, true}) {
            SCOPED_TRACE(std::string(buff.bar) + (opponent ? " of the opponent" : ""));
            PlayerControl& collector = opponent ? Opponent() : Hero();
            const std::string mine = std::string(opponent ? "OpponentBuffs/" : "Buffs/") + buff.bar;
            const std::string theirs =
                std::string(opponent ? "Buffs/" : "OpponentBuffs/") + buff.bar;
            Screen().StartBuff(buff.kind, collector);
            EXPECT_TRUE(Shows(mine));
            EXPECT_FALSE(Shows(theirs));
            Advance(8);
            // Taken again, it lasts ten seconds from then.
            Screen().StartBuff(buff.kind, collector);
            // This is 17.9 s after the first pickup, so a buff that had not started over would be
            // long gone.
            Advance(9.9f);
            EXPECT_TRUE(buff.on(collector));
            EXPECT_TRUE(Shows(mine));
            Advance(0.2f);
            EXPECT_FALSE(buff.on(collector));
            EXPECT_FALSE(Shows(mine));
        }
    }
}

TEST_F(BuffsTest, InTheArenaHealingAtFullHealthChangesNothing) {
    StartArena();
    Hero().currentHP = Hero().hp;
    Screen().StartBuff(TypeItemDrop::hpArena, Hero());
    EXPECT_EQ(Hero().currentHP, Hero().hp);
}

}  // namespace
}  // namespace korvel
