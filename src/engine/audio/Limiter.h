#pragma once

#include <span>

namespace korvel {

/// Turns the whole mix down for as long as it would otherwise clip.
class Limiter {
public:
    static constexpr float ceiling = 0.95f;

    /// Takes the next stretch of left and right samples.
    void Process(std::span<float> stereo);

private:
    float gain = 1;
};

}  // namespace korvel
