#pragma once

#include "game/enemies/attacks/StickingBlade.h"

namespace korvel {

class AnimatedFigure;

/// The sorcerer's sword, which appears, turns towards its target for `durationTarget`, and flies.
/// At an angle of 0 it points down and to the left.
class Enemy15Skill : public StickingBlade {
public:
    void Fields(FieldVisitor& field) override;

    void Show(Node& newTarget);

private:
    void OnCreate() override;
    void Fly() override;
    void Withdraw() override;

    Routine Aim();

    Ref<AnimatedFigure> ani;
    std::string aniRotate;
    std::string aniMove;
    std::string aniHide;
    float RotateSpeed = 1;

    Ref<Node> target;
};

}  // namespace korvel
