/*
 * Runs the clips as a chain: Play starts ani1, and when that ends State_Complete starts ani2
 * together with a delay of timeWait that leads to ani3, whose end recycles the node.
 */
#include "game/heroes/skills/Player2EffetSkill5.h"

#include "engine/animation/AnimatedFigure.h"
#include "game/core/services/ObjectPool.h"
#include "game/core/toolbox/Delays.h"

namespace korvel {

REGISTER_COMPONENT(Player2EffetSkill5);

void Player2EffetSkill5::Fields(FieldVisitor& field) {
    field("ani1", ani1, Names::Clip);
    field("ani2", ani2, Names::Clip);
    field("ani3", ani3, Names::Clip);
    field("timeWait", timeWait);
}

void Player2EffetSkill5::OnCreate() {
    ani = node().GetInChildren<AnimatedFigure>();
    ani->completed.Connect(*this, [this](const std::string& clip) { State_Complete(clip); });
}

void Player2EffetSkill5::Play(bool flipped) {
    node().angle = 0;
    node().flipped = flipped;
    ani->Play(0, ani1, false);
}

void Player2EffetSkill5::State_Complete(const std::string& clip) {
    if (clip == ani1) {
        ani->Play(0, ani2, false);
        // The end of ani2 matches neither branch, so the delay alone decides when ani3 begins,
        // even if ani2 is still playing.
        Extension::StartDelayMethod(*this, timeWait, [this] { ani->Play(0, ani3, false); });
    } else if (clip == ani3) {
        ObjectPool::Recycle(node());
    }
}

}  // namespace korvel
