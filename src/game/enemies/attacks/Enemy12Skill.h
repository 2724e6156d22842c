#pragma once

#include "game/enemies/attacks/ClipChain.h"

namespace korvel {

/// The giant's hand, which comes up out of the ground, grasps and sinks back.
class Enemy12Skill : public ClipChain {
public:
    void Fields(FieldVisitor& field) override;

    void ShowUp();

private:
    std::string aniUp;
    std::string aniLoop;
    std::string aniDown;
};

}  // namespace korvel
