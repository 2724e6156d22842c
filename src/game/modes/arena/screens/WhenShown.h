#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/SceneCall.h"

namespace korvel {

/// Lets a tree start something a moment after its node has been shown.
class WhenShown : public Component {
public:
    void Fields(FieldVisitor& field) override {
        field("call", call);
        field("delay", delay);
    }

private:
    void OnEnable() override {
        After("WhenShown", delay, [this] {
            if (IsLive()) call();
        });
    }
    void OnDisable() override { CancelTimer("WhenShown"); }

    SceneCall call;
    float delay = 0;
};

}  // namespace korvel
