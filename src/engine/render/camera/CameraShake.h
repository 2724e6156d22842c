#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace korvel {

struct ShakePreset {
    void Fields(FieldVisitor& field);

    /// The widest swing along each axis, in world units. It dies away over the duration.
    Vec2 strength{0.1f};
    float duration = 0.2f;
    /// Swings a second.
    float frequency = 18;
};

/// The shakes of a camera rig. Those that run at once add up.
class CameraShake {
public:
    void Play(int preset);
    /// Ends them all without completing.
    void Stop() { running.clear(); }
    bool IsShaking() const { return !running.empty(); }

    /// Lets time pass, and gives the offset of the view.
    Vec2 Advance(float seconds);

    std::vector<ShakePreset> presets;
    /// Called when the last running shake has ended.
    Action completed;

private:
    struct Running {
        ShakePreset preset;
        Vec2 phase{0};
        float elapsed = 0;
    };

    std::vector<Running> running;
};

}  // namespace korvel
