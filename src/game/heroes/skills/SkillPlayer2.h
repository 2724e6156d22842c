#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace korvel {

class AnimatedFigure;

/// A pooled effect that opens, loops and closes while it slides sideways.
class SkillPlayer2 : public Component {
public:
    void Fields(FieldVisitor& field) override;

    void Spawn(int sign);

private:
    void OnCreate() override;

    Routine Animate();

    Ref<AnimatedFigure> ani;
    std::string aniSkill1;
    std::string aniSkill2;
    std::string aniSkill3;
    /// How long the opening clip is shown, and the looping one.
    float timeChangeSkill2 = 1;
    float timeChangeSkill3 = 1;
    float timeMove = 2;
    float distanceMove = 3;
};

}  // namespace korvel
