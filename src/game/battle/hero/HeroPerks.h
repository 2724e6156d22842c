#pragma once

namespace korvel {

/// What a Legendary weapon does besides damage, by its `idEffect`.
enum class WeaponEffect { none, stun, quickSkills, strongHits, ward, secondWard };

/// What boosters, a Legendary weapon and forge stars do for the player's hero in one battle.
/// Computer-driven heroes have none.
struct HeroPerks {
    /// The damage of a combo hit that would do `attack` without them.
    float ComboDamage(float attack) const;
    float SkillDamage(float attack) const;
    float CoolDown(float timeCoolDown) const;
    /// What is left of an incoming hit that is no skill.
    float DamageTaken(float damage) const;
    float ExtraHealth() const;

    // The boosters, in the order of their ids.
    bool usingTimeControl = false;
    bool usingFixedDamage = false;
    /// The hero heals by a share of every hit that an enemy takes.
    bool usingBleedEffect = false;
    bool usingDefIncrease = false;
    bool usingReverseDamage = false;
    bool usingPowerFull = false;

    WeaponEffect usingEffect = WeaponEffect::none;

    // From the forge, in percent.
    int coolDownForge = 0;
    int expForge = 0;
    int decreaseDmg = 0;
};

}  // namespace korvel
