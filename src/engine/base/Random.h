#pragma once

#include <cstdint>

#include "engine/base/Service.h"

namespace korvel {

/// A seeded stream of numbers that is the same on every platform.
class RandomStream {
public:
    explicit RandomStream(uint64_t seed) : state(seed) {}

    uint64_t Next();
    /// From `min` up to but not including `max`; `min` when the range is empty.
    int Range(int min, int max);
    /// Both ends included.
    float Range(float min, float max);

private:
    uint64_t state;
};

/// The game's dice. The same seed replays the same run.
class Random : public Service<Random> {
public:
    explicit Random(uint64_t seed) : rules(seed), looks(~seed) {}

    static int Range(int min, int max) { return Current().rules.Range(min, max); }
    static float Range(float min, float max) { return Current().rules.Range(min, max); }

    /// For sparks and shakes, so that changing an effect does not change how a fight goes.
    static RandomStream& Cosmetic() { return Current().looks; }

private:
    RandomStream rules;
    RandomStream looks;
};

}  // namespace korvel
