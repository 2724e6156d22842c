#include "engine/render/camera/CameraShake.h"

#include "engine/base/Random.h"

namespace korvel {

void ShakePreset::Fields(FieldVisitor& field) {
    field("strength", strength);
    field("duration", duration);
    field("frequency", frequency);
}

void CameraShake::Play(int preset) {
    const auto index = static_cast<size_t>(preset);
    if (index >= presets.size()) return Log::Error("the camera has no shake {}", preset);
    RandomStream& random = Random::Cosmetic();
    const Vec2 phase{random.Range(0.0f, 2 * pi), random.Range(0.0f, 2 * pi)};
    running.push_back({presets[index], phase});
}

Vec2 CameraShake::Advance(float seconds) {
    if (running.empty()) return Vec2(0);
    for (Running& shake : running) shake.elapsed += seconds;
    std::erase_if(running, [](const Running& one) { return one.elapsed >= one.preset.duration; });

    // The axes swing at different rates, so that the view does not go round in a ring.
    constexpr Vec2 rates{1, 1.31f};
    Vec2 offset(0);
    for (const auto& [preset, phase, elapsed] : running) {
        const Vec2 swing = phase + rates * (2 * pi * preset.frequency * elapsed);
        const float left = 1 - elapsed / preset.duration;
        offset += Vec2(std::sin(swing.x), std::sin(swing.y)) * preset.strength * left;
    }
    // A copy, because it may replace itself.
    if (running.empty() && completed) Action{completed}();
    return offset;
}

}  // namespace korvel
