/*
 * Works out where a pose puts each bone and bends two-bone limbs so that they meet their goals.
 * Placements multiply the joints from the root down, and angles are relative to the parent bone.
 * Reaching writes its result into the pose's angles, each brought within one fixed turn, which is
 * what matching turns relies on.
 */
#include "engine/animation/figure/Rig.h"

namespace korvel {
namespace {

/// Where a full turn begins. A shoulder goes far further up the front than up the back.
constexpr float lowestUpperAngle = -250;
constexpr float lowestAngle = -180;

// The full turns, in degrees, that separate an angle from the turn beginning at `lowest`: 200
// counted from -180 gives 360, which leaves -160.
float FullTurnsIn(float angle, float lowest) {
    return 360 * std::floor((angle - lowest) / 360);
}

float WithinOneTurn(float angle, float lowest) {
    return angle - FullTurnsIn(angle, lowest);
}

float TotalAngle(const Rig& rig, const Pose& pose, int bone) {
    return bone < 0 ? 0 : pose.bones[bone].angle + TotalAngle(rig, pose, rig.bones[bone].parent);
}

/// The angle of a triangle between the sides `a` and `b`; 0 or 180 where the sides cannot meet.
float CornerAngle(float a, float b, float opposite) {
    // A side without length has no corner, and would divide by zero.
    if (a * b == 0) return 0;
    const float cosine = (a * a + b * b - opposite * opposite) / (2 * a * b);
    // Clamping straightens a limb whose target is too far: sides 3 and 4 with a distance of 10
    // give 0 at the root and 180 at the joint.
    return Degrees(std::acos(std::clamp(cosine, -1.0f, 1.0f)));
}

/// Brings `tip`, a point on the lower bone, as near to `target` in the figure's space as it goes.
void BendTowards(const Rig& rig, const Limb& limb, Vec2 tip, Vec2 target, Pose& pose) {
    BonePose& upper = pose.bones[limb.upper];
    BonePose& lower = pose.bones[limb.lower];
    const Vec2 root = rig.bones[limb.upper].pivot;
    const Vec2 joint = rig.bones[limb.lower].pivot;
    // Both vectors are the bones as drawn, before any turn. The lower one hangs in the upper, so
    // both scales apply to it.
    const Vec2 first = (joint + lower.offset - root) * upper.scale;
    const Vec2 second = (tip - joint) * lower.scale * upper.scale;

    const Affine parent = rig.Placement(pose, rig.bones[limb.upper].parent);
    // Seen from the upper bone's root in its parent's space, where its angle is counted.
    const Vec2 way = parent.Inverse().Point(target) - root - upper.offset;
    const float a = glm::length(first);
    const float b = glm::length(second);
    const float distance = glm::length(way);
    const float side = limb.bend == Bend::forward ? 1 : -1;

    const float firstHeading = AngleOf(way) - side * CornerAngle(a, distance, b);
    const float secondHeading = firstHeading + side * (180 - CornerAngle(a, b, distance));
    upper.angle = WithinOneTurn(firstHeading - AngleOf(first), lowestUpperAngle);
    // The lower bone's angle is relative to the upper's, so the upper must be set first.
    lower.angle = WithinOneTurn(secondHeading - AngleOf(second) - upper.angle, lowestAngle);
}

void ReachWith(const Rig& rig, const Limb& limb, const LimbPose& goal, Pose& pose) {
    const Vec2 target = rig.Placement(pose, goal.anchor).Point(goal.target);
    if (!goal.holdsEnd) {
        // Uses the end bone's own turn and offset as they are, so the limb's tip meets the target
        // however the end is posed.
        const Vec2 tip = limb.end < 0 ? limb.tip : rig.Joint(pose, limb.end).Point(limb.tip);
        return BendTowards(rig, limb, tip, target, pose);
    }
    BonePose& end = pose.bones[limb.end];
    const Vec2 pivot = rig.bones[limb.end].pivot;
    const float angle = goal.endAngle + TotalAngle(rig, pose, goal.anchor);
    // Works back from the tip: with the end at its final angle and its tip on the target, this is
    // where its pivot must be. Unturned and unscaled, a pivot 20 above the tip goes 20 above the
    // target.
    const Vec2 pivotTarget = Affine::Of(target, angle, end.scale).Point(pivot - limb.tip);
    BendTowards(rig, limb, pivot + end.offset, pivotTarget, pose);
    // Only after the bend is the lower bone's total angle known, and the end makes up the rest.
    end.angle = WithinOneTurn(angle - TotalAngle(rig, pose, limb.lower), lowestAngle);
}

void MatchTurnsOf(const Limb& limb, size_t index, Pose& solved, const Pose& plain) {
    const auto match = [&](int bone, float lowest) {
        // With the plain upper angle at 400, a solved 30 becomes 390, so the blend swings 10
        // degrees and not 370.
        solved.bones[bone].angle += FullTurnsIn(plain.bones[bone].angle, lowest);
    };
    if (solved.limbs[index].reaches && !plain.limbs[index].reaches) {
        match(limb.upper, lowestUpperAngle);
        match(limb.lower, lowestAngle);
    }
    if (solved.limbs[index].holdsEnd && !plain.limbs[index].holdsEnd) match(limb.end, lowestAngle);
}

}  // namespace

Pose Rig::RestPose() const {
    Pose pose;
    for (const BakedRig::Bone& bone : bones) pose.bones.push_back({.shown = !bone.hidden});
    pose.limbs.resize(limbs.size());
    return pose;
}

// Scales and turns about the pivot, which is a point of the drawing, and then moves by the offset.
Affine Rig::Joint(const Pose& pose, int bone) const {
    const BonePose& joint = pose.bones[bone];
    const Vec2 pivot = bones[bone].pivot;
    return Affine::Of(pivot + joint.offset, joint.angle, joint.scale) * Affine::Of(-pivot);
}

Affine Rig::Placement(const Pose& pose, int bone) const {
    return bone < 0 ? Affine{} : Placement(pose, bones[bone].parent) * Joint(pose, bone);
}

void Rig::Reach(Pose& pose) const {
    // A hand that holds on to a bone waits for the limb that may be carrying that bone.
    for (const bool holdsOn : {false, true}) {
        for (size_t i = 0; i < limbs.size(); ++i) {
            const LimbPose& goal = pose.limbs[i];
            if (goal.reaches && (goal.anchor >= 0) == holdsOn)
                ReachWith(*this, limbs[i], goal, pose);
        }
    }
}

void Rig::MatchTurns(Pose& first, Pose& second) const {
    for (size_t i = 0; i < limbs.size(); ++i) {
        MatchTurnsOf(limbs[i], i, first, second);
        MatchTurnsOf(limbs[i], i, second, first);
    }
}

}  // namespace korvel
