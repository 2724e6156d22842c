#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace korvel {

/// Plays an effect once whenever it is enabled, and then gives it back to the pool. It lasts for
/// the `duration` of the particles on its own node, or else for its figure's clip.
class EffectRecycle : public Component {
public:
    void Fields(FieldVisitor& field) override {
        field("animationName", animationName, Names::Clip);
    }

private:
    void OnEnable() override;

    void HideAfter(float seconds);

    std::string animationName;
};

}  // namespace korvel
