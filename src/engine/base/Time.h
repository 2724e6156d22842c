#pragma once

#include <cstdint>

#include "engine/base/Service.h"

namespace korvel {

/// The clocks, in seconds since the program started. Game time follows the time scale.
class Time : public Service<Time> {
public:
    /// A longer frame counts as this long, so that a hitch does not throw anything through a wall.
    static constexpr float maxDelta = 0.1f;
    /// Frame times add up with rounding; what lasts exactly n frames should not take n + 1.
    static constexpr double slack = 1e-6;

    static float Now() { return static_cast<float>(Current().now); }
    static double PreciseNow() { return Current().now; }
    static float Delta() { return Current().delta; }

    /// Counts every second that passed, also those of a long frame or in the background.
    static double RealNow() { return Current().realNow; }
    static float RealDelta() { return Current().realDelta; }

    static float Scale() { return Current().scale; }
    /// Takes effect from the next frame.
    static void SetScale(float scale) { Current().scale = scale; }

    /// Stops game time without touching its scale, for what covers the game from outside.
    static void SetHeld(bool held) { Current().held = held; }

    static uint64_t Frame() { return Current().frame; }

    void BeginFrame(double elapsed) {
        ++frame;
        realNow += elapsed;
        realDelta = elapsed < maxDelta ? static_cast<float>(elapsed) : maxDelta;
        delta = held ? 0 : realDelta * scale;
        now += delta;
    }

private:
    double now = 0;
    double realNow = 0;
    float delta = 0;
    float realDelta = 0;
    float scale = 1;
    bool held = false;
    uint64_t frame = 0;
};

}  // namespace korvel
