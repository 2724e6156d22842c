/*
 * Maps between a hero's actions and the clip names of its figure, in both directions: from a skill
 * type to its cast, and from a clip to its place in the combo.
 */
#include "game/battle/hero/HeroClips.h"

#include "engine/base/Lists.h"

namespace korvel {

void HeroClips::Fields(FieldVisitor& field) {
    field("aniNormal", aniNormal, Names::Clip);
    field("aniMove", aniMove, Names::Clip);
    field("aniStart", aniStart, Names::Clip);
    field("aniDie", aniDie, Names::Clip);
    field("aniJumpUp", aniJumpUp, Names::Clip);
    field("aniJumping", aniJumping, Names::Clip);
    field("aniDash", aniDash, Names::Clip);
    field("aniJumpAtk", aniJumpAtk, Names::Clip);
    field("atk", atk, Names::Clip);
    field("aniSkill", aniSkill);
}

std::string_view HeroClips::GetNameSkill(int skillType) const {
    const SkillTypeToString* skill = FindBy(aniSkill, &SkillTypeToString::skillType, skillType);
    if (!skill || skill->nameSkill.empty()) return {};
    // Only the first name counts. The view points into aniSkill, so it must not outlive this
    // object or a change to it.
    return skill->nameSkill.front();
}

int HeroClips::ComboHitOf(std::string_view clip) const {
    const auto found = std::ranges::find(atk, clip);
    return found == atk.end() ? -1 : static_cast<int>(found - atk.begin());
}

}  // namespace korvel
