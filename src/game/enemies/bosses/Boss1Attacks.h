#pragma once

#include "game/enemies/attacks/ClipChain.h"

namespace korvel {

/// A warning on the ground, the spike that follows it, and then a blinking out.
class Boss1Skill1 : public ClipChain {
public:
    void Fields(FieldVisitor& field) override;

    void Show();

private:
    void OnChainEnd() override;
    Routine BlinkOut();

    Ref<Node> warning;
    std::string ani1;
};

/// One of the places where the burrower breaks through the ground.
class Boss1Skill2 : public ClipChain {
public:
    void Fields(FieldVisitor& field) override;

    void Play();

private:
    std::string ani1;
    std::string ani2;
    std::string ani3;
};

/// The close attack, which plays by itself.
class Boss1Atk2 : public ClipChain {
public:
    void Fields(FieldVisitor& field) override;

private:
    void OnEnable() override { PlayInTurn({aniOn}); }

    std::string aniOn;
};

}  // namespace korvel
