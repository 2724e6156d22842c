#pragma once

#include <optional>
#include <vector>

#include "engine/animation/figure/Rig.h"
#include "engine/base/Ease.h"

namespace korvel {

struct PosedKey {
    float time = 0;
    Pose pose;
    /// How the figure arrives here; with none, along a curve through the neighbouring keys.
    std::optional<Ease> ease;
};

/// The poses of a clip over time.
class Motion {
public:
    Motion() = default;
    /// The keys are in order. With none, the figure stays at rest.
    Motion(const Rig& rig, std::vector<PosedKey> keys, float length);

    /// Its limbs have yet to reach. A loop goes on from its last key to its first.
    Pose At(float time, bool looped) const;
    /// The same into a pose whose memory it reuses.
    void At(float time, bool looped, Pose& into) const;

    /// Whether it is plainly made to loop: its first key is arrived at along a curve.
    bool IsCycle() const { return cycle; }
    std::vector<float> KeyTimes() const;

private:
    /// The way from one key to the next.
    struct Span {
        float start;
        float duration;
        std::optional<Ease> ease;
        Pose from;
        Pose change;
        /// The curve's slopes at its start and its end, worked out once from the neighbours that
        /// a loop has: those of an open clip are the same where it has any.
        Pose slopeIn;
        Pose slopeOut;
    };

    void AddSpan(const Rig& rig, const PosedKey& from, const PosedKey& to, float duration);
    static Pose SlopeAgainst(const Span& span, const Span& neighbour);
    void Within(size_t index, float share, bool looped, Pose& into) const;

    Pose first;
    Pose last;
    float firstTime = 0;
    float lastTime = 0;
    float length = 0;
    bool cycle = false;
    /// In order. Those after the first `openSpans` close a loop.
    std::vector<Span> spans;
    size_t openSpans = 0;
};

}  // namespace korvel
