/*
 * Blends and layers poses, pairing their bones and limbs by index, so both poses must come from
 * the same rig.
 */
#include "engine/animation/figure/Pose.h"

namespace korvel {
namespace {

template <class Part>
void OverlayNamed(std::vector<Part>& base, const std::vector<Part>& top) {
    for (size_t i = 0; i < base.size(); ++i) {
        if (top[i].named) base[i] = top[i];
    }
}

// Shifts `angle` by full turns to the value nearest `other`: 10 against 350 becomes 370, so a
// blend goes on through 360 and not back through 180.
void TurnNear(float& angle, float other) {
    angle = other + DeltaAngle(other, angle);
}

}  // namespace

void KeepSharedReach(LimbPose& from, const LimbPose& to) {
    from.reaches = from.reaches && to.reaches && from.anchor == to.anchor;
    from.holdsEnd = from.reaches && from.holdsEnd && to.holdsEnd;
}

// What cannot be blended, such as a bone's `shown` and `depth` or a limb's `anchor`, comes from
// `to` at any share.
Pose Mix(const Pose& from, Pose to, float share) {
    for (size_t i = 0; i < to.bones.size(); ++i) {
        TurnNear(to.bones[i].angle, from.bones[i].angle);
        to.bones[i].named |= from.bones[i].named;
    }
    for (size_t i = 0; i < to.limbs.size(); ++i) {
        TurnNear(to.limbs[i].endAngle, from.limbs[i].endAngle);
        KeepSharedReach(to.limbs[i], from.limbs[i]);
        to.limbs[i].named |= from.limbs[i].named;
    }
    ForEachNumber(to, from, [&](float& end, float start) { end = Lerp(start, end, share); });
    return to;
}

void Unname(Pose& pose) {
    for (BonePose& bone : pose.bones) bone.named = false;
    for (LimbPose& limb : pose.limbs) limb.named = false;
}

void OverlayOnto(Pose& base, const Pose& top) {
    Unname(base);
    OverlayNamed(base.bones, top.bones);
    OverlayNamed(base.limbs, top.limbs);
}

}  // namespace korvel
