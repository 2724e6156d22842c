#include "engine/audio/Limiter.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Playback.h"

namespace korvel {
namespace {

/// Slow enough that the gain does not follow single waves, which would distort them.
constexpr float recoverySeconds = 0.25f;

}  // namespace

void Limiter::Process(std::span<float> stereo) {
    for (size_t i = 0; i + 1 < stereo.size(); i += 2) {
        gain += (1 - gain) / (recoverySeconds * soundSampleRate);
        const float peak = std::max(std::abs(stereo[i]), std::abs(stereo[i + 1]));
        if (peak * gain > ceiling) gain = ceiling / peak;
        stereo[i] *= gain;
        stereo[i + 1] *= gain;
    }
}

}  // namespace korvel
