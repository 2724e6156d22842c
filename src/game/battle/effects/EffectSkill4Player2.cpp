/*
 * Shows the particles that match the caster's facing and hides the others, before the base class
 * turns the effect and plays its clip.
 */
#include "game/battle/effects/EffectSkill4Player2.h"

namespace korvel {

REGISTER_COMPONENT(EffectSkill4Player2);

void EffectSkill4Player2::Fields(FieldVisitor& field) {
    EffectSkill::Fields(field);
    field("par", par);
}

void EffectSkill4Player2::Play(const Node& caster) {
    const auto& [right, left] = par;
    if (right) right->SetActive(!caster.flipped);
    if (left) left->SetActive(caster.flipped);
    EffectSkill::Play(caster);
}

}  // namespace korvel
