#pragma once

#include <array>

#include "game/battle/effects/EffectSkill.h"

namespace korvel {

/// An effect with one set of particles for a caster that faces right, and one for the left.
class EffectSkill4Player2 : public EffectSkill {
public:
    void Fields(FieldVisitor& field) override;

    using EffectSkill::Play;
    void Play(const Node& caster) override;

private:
    std::array<Ref<Node>, 2> par;
};

}  // namespace korvel
