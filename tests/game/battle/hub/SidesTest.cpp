/*
 * Moves a whole node tree to the enemy side and back, checking that tags, physics layers and Sided
 * components change together while nodes that belong to no side stay as they are.
 */
#include "game/battle/hub/Sides.h"

#include "engine/scene/Layers.h"
#include "support/EngineTest.h"

namespace korvel {
namespace {

// Adds nothing of its own, so the test sees just the typeChar that a side change writes through
// Sided.
struct Blade : Component, Sided {};

using SidesTest = EngineTest;

TEST_F(SidesTest, AWholeFighterChangesSidesAndBack) {
    Node& fighter = Build(R"(<node name="Fighter" tag="Player" layer="Player">
        <node name="Sheath" active="false">
          <node name="Blade" tag="AttackPlayer" layer="PlayerAttack"/>
        </node>
        <node name="Sensor" tag="Item" layer="PickupSensor"/>
      </node>)");
    Node& blade = *fighter.Find("Blade");
    const Sided& side = blade.Add<Blade>();

    ChangeLayerToEnemy(fighter);
    EXPECT_EQ(fighter.tag, "Enemy");
    EXPECT_EQ(fighter.layer, Layers::Physics("Enemy"));
    EXPECT_EQ(blade.tag, "AttackEnemy");
    EXPECT_EQ(blade.layer, Layers::Physics("EnemyAttack"));
    EXPECT_EQ(side.typeChar, TypeCharacter::Enemy);
    EXPECT_EQ(fighter.Find("Sensor")->tag, "Item");
    EXPECT_EQ(fighter.Find("Sensor")->layer, Layers::Physics("PickupSensor"));

    ChangeLayerToPlayer(fighter);
    EXPECT_EQ(fighter.tag, "Player");
    EXPECT_EQ(blade.layer, Layers::Physics("PlayerAttack"));
    EXPECT_EQ(side.typeChar, TypeCharacter::Actor);
    // The blade was reached beneath an inactive sheath, and the change must not have switched the
    // sheath on.
    EXPECT_TRUE(blade.IsActiveSelf());
    EXPECT_FALSE(blade.IsActive());
}

}  // namespace
}  // namespace korvel
