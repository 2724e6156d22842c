#pragma once

#include "engine/scene/Component.h"

namespace korvel {

class AnimatedFigure;

/// The giant's hand, which comes up out of the ground, grasps and sinks back.
class Enemy12Skill : public Component {
public:
    void Fields(FieldVisitor& field) override;

    void ShowUp();

private:
    void OnCreate() override;

    Ref<AnimatedFigure> ani;
    std::string aniUp;
    std::string aniLoop;
    std::string aniDown;
};

}  // namespace korvel
