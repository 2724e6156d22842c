/*
 * Steps a 64-bit counter by a fixed amount and scrambles it into each output, so the seed and the
 * number of draws settle the sequence.
 */
#include "engine/base/Random.h"

namespace korvel {

// SplitMix64.
uint64_t RandomStream::Next() {
    uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

int RandomStream::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first, since the span can exceed an int.
    const auto span = static_cast<uint64_t>(int64_t{max} - min);
    return static_cast<int>(min + static_cast<int64_t>(Next() % span));
}

float RandomStream::Range(float min, float max) {
    // A float holds these integers exactly, so the fraction reaches both 0 and 1.
    constexpr uint64_t steps = (1 << 24) - 1;
    return min + (max - min) * (static_cast<float>(Next() & steps) / steps);
}

}  // namespace korvel
