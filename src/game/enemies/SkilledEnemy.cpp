/*
 * Runs a skill on its own cool-down and sets attack and armour for single moves. TrySkill checks
 * range and cool-down before it calls the subclass's Skill.
 */
#include "game/enemies/SkilledEnemy.h"

#include "game/battle/hub/GameManager.h"
#include "game/battle/hub/PrefabControl.h"

namespace korvel {

void SkilledEnemy::Fields(FieldVisitor& field) {
    EnemyCloseFight::Fields(field);
    field("cooldownSkill", cooldownSkill);
    field("offsetSkill", offsetSkill);
}

void SkilledEnemy::OnDisable() {
    EnemyCloseFight::OnDisable();
    // A disable in mid-move skips EndMove, so the armour is dropped here, or it would last into
    // the next use.
    notTakeHit = false;
}

bool SkilledEnemy::TrySkill(float distance) {
    // A distance equal to offsetSkill is already out of range.
    if (distance >= offsetSkill || !cooldownSkill.IsReady()) return false;
    FaceHero();
    Skill();
    return true;
}

void SkilledEnemy::StartMove(std::string_view clip, float damageFactor, bool armoured) {
    EnemyControl::StartMove(clip);
    // Worked out from attackLevel, so factors do not pile up: 2 on a level attack of 10 gives 20
    // each time.
    attack = damageFactor * attackLevel;
    notTakeHit = armoured;
}

void SkilledEnemy::EndMove(Cooldown& cooldown) {
    cooldown.Restart();
    notTakeHit = false;
    EndMove();
}

void SkilledEnemy::ShowImpact(const Node& at) {
    ObjectPool::Spawn(GameManager::Ins->prefabControl->effectDark, at.WorldPosition());
}

}  // namespace korvel
