#pragma once

#include <array>
#include <string>
#include <string_view>

#include "game/core/heroes/Skill.h"

namespace korvel {

inline constexpr int comboLength = 5;
inline constexpr int skillsPerKit = 5;

/// The names of a hero figure's clips.
struct HeroClips {
    void Fields(FieldVisitor& field);

    /// The cast of the skill with this `typeName`; empty if there is none.
    std::string_view GetNameSkill(int skillType) const;
    /// Which hit of the combo a clip is, from 0; -1 for any other clip.
    int ComboHitOf(std::string_view clip) const;

    const std::string& AirAttack() const { return aniJumpAtk[0]; }
    const std::string& LandingStrike() const { return aniJumpAtk[1]; }

    std::string aniNormal;
    std::string aniMove;
    std::string aniStart;
    std::string aniDie;
    std::string aniJumpUp;
    std::string aniJumping;
    std::string aniDash;
    std::array<std::string, 2> aniJumpAtk;
    std::array<std::string, comboLength> atk;
    std::array<SkillTypeToString, skillsPerKit> aniSkill;
};

}  // namespace korvel
