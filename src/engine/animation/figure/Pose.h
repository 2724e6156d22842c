#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Math.h"

// Everything about a figure is measured as its drawing is: y down, and degrees clockwise.

namespace korvel {

/// Where a bone's parts are drawn: with the others, or after or before them all.
enum class Depth : uint8_t { behind, asDrawn, front };

/// How far a bone is from the rest pose, in its parent's space. Every figure's pose is worked out
/// in every frame, so this is kept small.
struct BonePose {
    float angle = 0;
    Vec2 offset{0};
    Vec2 scale{1};
    float alpha = 1;
    bool shown = true;
    Depth depth = Depth::asDrawn;
    /// Whether the pose says anything about this bone.
    bool named = false;
};

struct LimbPose {
    /// The bone that `target` is a point of, or -1 for the figure itself.
    int anchor = -1;
    Vec2 target{0};
    /// From the anchor, whatever the limb's other bones do.
    float endAngle = 0;
    bool reaches = false;
    bool holdsEnd = false;
    bool named = false;
};

struct Pose {
    std::vector<BonePose> bones;
    std::vector<LimbPose> limbs;
};

/// Calls `change(float&, float)` with each number of `pose` and the same number of `other`.
template <class Change>
void ForEachNumber(Pose& pose, const Pose& other, const Change& change) {
    const auto changePoint = [&](Vec2& point, Vec2 otherPoint) {
        change(point.x, otherPoint.x);
        change(point.y, otherPoint.y);
    };
    for (size_t i = 0; i < pose.bones.size(); ++i) {
        change(pose.bones[i].angle, other.bones[i].angle);
        changePoint(pose.bones[i].offset, other.bones[i].offset);
        changePoint(pose.bones[i].scale, other.bones[i].scale);
        change(pose.bones[i].alpha, other.bones[i].alpha);
    }
    for (size_t i = 0; i < pose.limbs.size(); ++i) {
        changePoint(pose.limbs[i].target, other.limbs[i].target);
        change(pose.limbs[i].endAngle, other.limbs[i].endAngle);
    }
}

/// The same with the numbers of two other poses: `change(float&, float, float)`.
template <class Change>
void ForEachNumber(Pose& pose, const Pose& first, const Pose& second, const Change& change) {
    const auto changePoint = [&](Vec2& point, Vec2 firstPoint, Vec2 secondPoint) {
        change(point.x, firstPoint.x, secondPoint.x);
        change(point.y, firstPoint.y, secondPoint.y);
    };
    for (size_t i = 0; i < pose.bones.size(); ++i) {
        change(pose.bones[i].angle, first.bones[i].angle, second.bones[i].angle);
        changePoint(pose.bones[i].offset, first.bones[i].offset, second.bones[i].offset);
        changePoint(pose.bones[i].scale, first.bones[i].scale, second.bones[i].scale);
        change(pose.bones[i].alpha, first.bones[i].alpha, second.bones[i].alpha);
    }
    for (size_t i = 0; i < pose.limbs.size(); ++i) {
        changePoint(pose.limbs[i].target, first.limbs[i].target, second.limbs[i].target);
        change(pose.limbs[i].endAngle, first.limbs[i].endAngle, second.limbs[i].endAngle);
    }
}

/// What a limb can keep reaching for on its way between two poses; otherwise its angles blend.
void KeepSharedReach(LimbPose& from, const LimbPose& to);

/// Blends two poses, turning each bone the short way.
Pose Mix(const Pose& from, Pose to, float share);

/// Leaves nothing of the pose counting as named.
void Unname(Pose& pose);

/// Takes all that `top` names into `base`. Only that counts as named afterwards.
void OverlayOnto(Pose& base, const Pose& top);

}  // namespace korvel
