#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace korvel {

class AnimatedFigure;

/// A pooled effect of three clips, the second of which is held for `timeWait`.
class Player2EffetSkill5 : public Component {
public:
    void Fields(FieldVisitor& field) override;

    void Play(bool flipped);

private:
    void OnCreate() override;

    void State_Complete(const std::string& clip);

    Ref<AnimatedFigure> ani;
    std::string ani1;
    std::string ani2;
    std::string ani3;
    float timeWait = 2;
};

}  // namespace korvel
