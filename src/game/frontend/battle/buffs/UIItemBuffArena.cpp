/*
 * Applies the arena's pickups to whichever hero collected them. Damage, shield and speed each pick
 * the timer of the collector's side, so both heroes can hold the same buff at once; healing and
 * the cooldown reset act immediately.
 */
#include "game/frontend/battle/buffs/UIItemBuffArena.h"

#include "game/battle/hero/PlayerControl.h"
#include "game/battle/hub/ArenaMatch.h"
#include "game/frontend/battle/buffs/BuffEffects.h"
#include "game/frontend/battle/buffs/BuffTimer.h"

namespace korvel {

namespace {

size_t SideOf(const PlayerControl& hero) {
    return hero.isEnemy ? 1 : 0;
}

}  // namespace

REGISTER_COMPONENT(UIItemBuffArena);

void UIItemBuffArena::Fields(FieldVisitor& field) {
    field("damage", damage);
    field("shield", shield);
    field("speed", speed);
    field("seconds", seconds);
    field("healShare", healShare);
}

// The Start methods index by SideOf without a check, so each list must hold both entries.
std::string UIItemBuffArena::Problem() const {
    const bool paired = damage.size() == 2 && shield.size() == 2 && speed.size() == 2;
    return paired ? "" : "each buff needs two timers, one a side";
}

void UIItemBuffArena::StartBuffDamage(PlayerControl& collector) {
    damage[SideOf(collector)]->Begin(collector, seconds, BuffEffects::ArenaDamage);
}

void UIItemBuffArena::StartBuffShield(PlayerControl& collector) {
    shield[SideOf(collector)]->Begin(collector, seconds, BuffEffects::Shield);
}

void UIItemBuffArena::StartBuffSpeed(PlayerControl& collector) {
    speed[SideOf(collector)]->Begin(collector, seconds, BuffEffects::Speed);
}

void UIItemBuffArena::StartBuffHp(PlayerControl& collector) {
    // The bonus is a percentage of the share itself: 20 raises 0.15 to 0.18.
    collector.Heal(healShare + healShare * ArenaMatch::Ins->bonusItemHp / 100);
}

void UIItemBuffArena::StartBuffCooldown(PlayerControl& collector) {
    collector.ResetCooldownSkill();
}

}  // namespace korvel
