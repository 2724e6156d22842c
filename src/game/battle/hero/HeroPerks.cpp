/*
 * Applies the perks of one battle to single figures such as damage and cooldown. The methods
 * change nothing and take percentages of the value passed in, so a perk that is off simply adds 0.
 */
#include "game/battle/hero/HeroPerks.h"

#include <algorithm>

namespace korvel {

namespace {

// In percent.
constexpr float timeControlCut = 10;
constexpr float fixedDamageGain = 22;
constexpr float powerFullGain = 20;
constexpr float quickSkillsCut = 15;
constexpr float strongHitsGain = 10;
constexpr float wardCut = 15;

constexpr float defIncreaseHealth = 500;

float PercentIf(bool applies, float value, float percent) {
    return applies ? value * percent / 100 : 0;
}

}  // namespace

float HeroPerks::ComboDamage(float attack) const {
    // Both bonuses are taken from the plain attack and do not compound: 200 with both gives 200 +
    // 44 + 20 = 264.
    const float bonus = PercentIf(usingFixedDamage, attack, fixedDamageGain) +
                        PercentIf(usingEffect == WeaponEffect::strongHits, attack, strongHitsGain);
    return attack + bonus;
}

float HeroPerks::SkillDamage(float attack) const {
    return attack + PercentIf(usingPowerFull, attack, powerFullGain);
}

float HeroPerks::CoolDown(float timeCoolDown) const {
    const bool quick = usingEffect == WeaponEffect::quickSkills;
    const float cut = PercentIf(usingTimeControl, timeCoolDown, timeControlCut) +
                      PercentIf(quick, timeCoolDown, quickSkillsCut);
    // All cuts come off the full time: 10 seconds with a forge value of 20 and both perks leaves
    // 10 - 2 - 2.5 = 5.5.
    return timeCoolDown - timeCoolDown * static_cast<float>(coolDownForge) / 100 - cut;
}

float HeroPerks::DamageTaken(float damage) const {
    const bool warded =
        usingEffect == WeaponEffect::ward || usingEffect == WeaponEffect::secondWard;
    damage -= damage * static_cast<float>(decreaseDmg) / 100;
    // The ward works on what the forge has left over: 100 with a decreaseDmg of 10 becomes 90,
    // then 76.5.
    return std::max(damage - PercentIf(warded, damage, wardCut), 0.0f);
}

float HeroPerks::ExtraHealth() const {
    return usingDefIncrease ? defIncreaseHealth : 0;
}

}  // namespace korvel
