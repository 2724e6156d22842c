/*
 * Makes a clone of a caster and drives it. Summon spawns it from the pool, gives it this driver
 * and has Serve set its side, its pace and the layer it looks for foes on. From then on Drive
 * fights a foe in sight, or else stays near the caster.
 */
#include "game/heroes/drivers/PlayerAIAutoAtk.h"

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/physics/Physics.h"
#include "game/battle/hero/PlayerControl.h"
#include "game/battle/hub/GameManager.h"
#include "game/core/Config.h"
#include "game/core/DataControl.h"
#include "game/core/services/ObjectPool.h"

namespace korvel {

namespace {

constexpr Vec2 sizeBoxCheckTarget{31, 10};
// How near it comes to a foe, and to its caster.
constexpr float offsetXAtk = 2;
constexpr float offsetXPlayer = 3;
constexpr float cooldownAtk = 0.5f;
constexpr float cloneSpeed = 3.3f;

}  // namespace

REGISTER_COMPONENT(PlayerAIAutoAtk);

PlayerControl& PlayerAIAutoAtk::Summon(PlayerControl& caster) {
    const Template& prefab = DataControl::Ins->FindHero(caster.heroType)->prefab;
    auto& clone = ObjectPool::Spawn<PlayerControl>(prefab, caster.node().WorldPosition());
    // The name must match the registered component, because the cast does not check what driver it
    // gets.
    static_cast<PlayerAIAutoAtk*>(clone.ReplaceDriver("PlayerAIAutoAtk"))->Serve(caster);
    return clone;
}

void PlayerAIAutoAtk::Serve(PlayerControl& caster) {
    PlayerControl& clone = Hero();
    playerControlParent = caster;
    // The clone hunts the side opposite its caster's: an enemy's clone looks for players, and a
    // player's for enemies.
    layerEnemy = LayerMask::Of(caster.isEnemy ? Config::LM_PLayer : Config::LM_Enemy);
    clone.typeCharacter = caster.isEnemy ? TypeCharacter::Enemy : TypeCharacter::Actor;
    if (caster.isEnemy) clone.SetupEnemy();
    clone.moveSpeed2 = cloneSpeed;
    clone.InitAI();
    clone.PlayIdle(true);
    clone.canChangeAni = true;
}

void PlayerAIAutoAtk::Drive() {
    Hero().MoveHorizontal(0);
    if (GameManager::Ins->gameState != GameState::playing || Hero().IsHelpless()) return;

    const Shape sight = Shape::Box(node().WorldPosition(), sizeBoxCheckTarget);
    // A foe in sight comes before the caster. With neither, the clone keeps the standstill set
    // above.
    if (const Collider* foe = Physics::Overlap(sight, layerEnemy)) {
        Fight(foe->node());
    } else if (playerControlParent) {
        FollowCaster();
    }
}

void PlayerAIAutoAtk::Fight(Node& foe) {
    target = foe;
    if (std::abs(OffsetToTarget()) >= offsetXAtk) return RunToPlayer(runningPace);
    if (Hero().isAttacking || Hero().isSkill) return;
    RunToPlayer(0);
    if (Time::Now() <= timerAtk + cooldownAtk) return;
    // Counted from the choice, not from the end of the move, so after a long combo the next choice
    // can follow at once.
    timerAtk = Time::Now();
    Random::Range(0.0f, 1.0f) > 0.5f ? Attack(Hero().maxComboAttack) : UseAnySkill(Hero().maxSkill);
}

void PlayerAIAutoAtk::FollowCaster() {
    // Borrows the target for the caster, so that the same offset and running helpers serve; Fight
    // sets it anew when a foe turns up.
    target = playerControlParent->node();
    RunToPlayer(std::abs(OffsetToTarget()) >= offsetXPlayer ? runningPace : 0);
}

}  // namespace korvel
