#include "InterfaceTest.h"

namespace korvel {
namespace {

using BuffsTest = InterfaceTest;

TEST_F(BuffsTest, ASecondPickupStartsItsTimeOverAndLeavesOtherBuffsAlone) {
    StartBattle();
    Screen().StartBuff(TypeItemDrop::damage, Hero());
    Screen().StartBuff(TypeItemDrop::shield, Hero());
    Advance(5);
    EXPECT_TRUE(Hero().isProtectByItem);

    Screen().StartBuff(TypeItemDrop::damage, Hero());
    EXPECT_FALSE(AdvanceUntil([] { return Hero().bonusAttack != Hero().attack * 1.5f; }, 7.9f));
    EXPECT_FALSE(Hero().isProtectByItem);
    EXPECT_EQ(TextOf("Buffs/Damage/Seconds"), "1");

    Advance(0.2f);
    EXPECT_EQ(Hero().bonusAttack, 0);
    EXPECT_FALSE(Shows("Buffs/Damage"));
    EXPECT_FALSE(Hero().buffDamageItem->IsActive());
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

}  // namespace
}  // namespace korvel
