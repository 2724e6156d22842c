#include "engine/base/Ease.h"

#include <array>

#include "engine/base/Math.h"

namespace korvel {
namespace {

float InBounce(float t) {
    const float x = (1 - t) * 2.75f;
    const auto hop = [x](float middle, float depth) { return depth - (x - middle) * (x - middle); };
    if (x < 1) return hop(0, 1);
    if (x < 2) return hop(1.5f, 0.25f);
    if (x < 2.5f) return hop(2.25f, 0.0625f);
    return hop(2.625f, 0.015625f);
}

/// The "in" form of each family, in the order of `Ease`; the other two forms mirror it.
constexpr std::array<float (*)(float), 10> families{
    [](float t) { return 1 - std::cos(t * pi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * t - 10); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    [](float t) { return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * 2 * pi / 3); },
    InBounce,
};

}  // namespace

float Eased(Ease ease, float t) {
    // The ends are settled before any curve is used, since some miss them: the exponential one
    // gives about 0.001 at 0.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    if (ease == Ease::linear) return t;
    if (ease == Ease::step) return 0;

    // Each family takes three places in a row. `outQuad` has index 4, so family 1 and form 1, and
    // at 0.25 it gives 1 - 0.75 * 0.75 = 0.4375.
    const size_t index = static_cast<size_t>(ease) - static_cast<size_t>(Ease::inSine);
    const auto in = families.at(index / 3);
    switch (index % 3) {
        case 0: return in(t);
        case 1: return 1 - in(1 - t);
        default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

}  // namespace korvel
