/*
 * Moves a camera's node towards the weighted centre of its targets, keeps the view within bounds,
 * and drives zoom, fades and shake. `LateUpdate` applies timed changes first, so that the
 * following already works with the new view size, then moves the node, adds the shake and emits
 * `moved`. The last goal is kept between frames, because the trailing depends on how the goal
 * moved as well as on where the camera is.
 */
#include "engine/render/camera/CameraRig.h"

#include "engine/base/Time.h"
#include "engine/render/camera/Camera.h"

namespace korvel {
namespace {

constexpr float speedZoomSmoothness = 0.5f;

// The bounds hold the edges of the view, so the centre stays half a view inside them. With a half
// size of 5, bounds at 0 and 30 keep it from 5 to 25, while bounds at 0 and 8 are too close and
// put it at 4.
float Confined(float center, float halfSize, CameraBound low, CameraBound high) {
    if (low.on && high.on && high.value - low.value < 2 * halfSize)
        return (low.value + high.value) / 2;
    if (low.on) center = std::max(center, low.value + halfSize);
    if (high.on) center = std::min(center, high.value - halfSize);
    return center;
}

/// Exact for a goal that moves evenly through the frame, so frames of any length give one path.
float Trail(float position, float lastGoal, float goal, float smoothness, float seconds) {
    if (smoothness <= 0) return goal;
    // No time has passed, and the lag below would divide by zero.
    if (seconds <= 0) return position;
    // The share of a gap that closes in this time. With smoothness and seconds both 0.15 it is
    // 0.632, so a goal going from 0 to 1 draws a position at 0 to 0.368. Two steps of half the
    // length end there too.
    const float closed = -std::expm1(-seconds / smoothness);
    const float lag = (goal - lastGoal) * (smoothness * closed / seconds);
    return goal - lag + (position - lastGoal) * (1 - closed);
}

}  // namespace

REGISTER_COMPONENT(CameraRig);

void VisitField(FieldVisitor& field, CameraBound& bound) {
    VisitField(field, bound.value);
    if (field.IsReading()) bound.on = true;
}

void CameraRig::Fields(FieldVisitor& field) {
    field("offset", offset);
    field("followX", followX);
    field("followY", followY);
    field("smoothness", smoothness);
    field("left", left);
    field("right", right);
    field("top", top);
    field("bottom", bottom);
    field("shake", shake.presets);
    field("speedZoom", speedZoom);
    field("speedZoomAmount", speedZoomAmount);
    field("speedZoomSpeed", speedZoomSpeed);
    field("transitionColor", transitionColor);
    field("enterTime", enterTime);
    field("exitTime", exitTime);
}

std::string CameraRig::Problem() const {
    return node().Get<Camera>() ? "" : "its node has no Camera";
}

Camera& CameraRig::Lens() const {
    return *Ref(node().Get<Camera>());
}

float CameraRig::Change::Advance(float seconds) {
    elapsed += seconds;
    // A finished change gives exactly `to` and skips the division, so a duration of 0 is over at
    // its first step.
    return IsOver() ? to : Lerp(from, to, Eased(ease, elapsed / duration));
}

void CameraRig::ChangeHalfHeight(float halfHeight, float seconds, Ease ease) {
    // Starting from the present height lets a new change replace a running one without a jump.
    resizing = Change{Lens().HalfHeight(), halfHeight, seconds, ease};
}

void CameraRig::TransitionEnter() {
    transition = Change{1, 0, enterTime, Ease::inOutQuad};
    // Laid on at once, without waiting for the next `LateUpdate`.
    Lens().veil = transitionColor;
}

void CameraRig::TransitionExit() {
    // Starts from the veil's present alpha, so an exit that cuts an entrance short carries on from
    // there.
    transition = Change{Lens().veil.a, 1, exitTime, Ease::inOutQuad};
}

void CameraRig::LateUpdate() {
    const float seconds = Time::Delta();
    AdvanceChanges(seconds);
    Follow(seconds);
    // The shake stays out of the node's position, from which the next `Follow` starts.
    Lens().shake = shake.Advance(seconds);
    Lens().moved.Emit();
}

void CameraRig::AdvanceChanges(float seconds) {
    if (resizing) {
        Lens().SetHalfHeight(resizing->Advance(seconds));
        if (resizing->IsOver()) resizing.reset();
    }
    if (transition) {
        Lens().veil = transitionColor.WithAlpha(transition->Advance(seconds));
        if (transition->IsOver()) transition.reset();
    }
}

Vec2 CameraRig::Goal(Vec2 position) const {
    Vec2 sum(0);
    Vec2 weight(0);
    for (const Target& target : targets) {
        if (!target.node) continue;
        sum += (target.node->WorldPosition() + target.offset) * target.influence;
        weight += target.influence;
    }
    // Targets at 0 and 10 with influences 1 and 3 give 30 / 4 = 7.5. An axis that is not followed,
    // or has no weight, keeps the node's position but is still confined.
    if (followX && weight.x > 0) position.x = sum.x / weight.x + offset.x;
    if (followY && weight.y > 0) position.y = sum.y / weight.y + offset.y;
    const Vec2 half = Lens().ViewSize() / 2.0f;
    return {Confined(position.x, half.x, left, right), Confined(position.y, half.y, bottom, top)};
}

void CameraRig::Follow(float seconds) {
    const Vec2 before = node().WorldPosition();
    const Vec2 goal = Goal(before);
    // Without a last goal, the goal counts as having stood still. It is stored before a snap
    // returns, so the next frame trails from there.
    const Vec2 from = std::exchange(lastGoal, goal).value_or(goal);
    // Returning here also keeps the jump from being taken for speed by the zoom.
    if (std::exchange(snapping, false)) return node().SetWorldPosition(goal);

    const Vec2 after{Trail(before.x, from.x, goal.x, smoothness.x, seconds),
                     Trail(before.y, from.y, goal.y, smoothness.y, seconds)};
    node().SetWorldPosition(after);
    if (seconds > 0) ZoomBySpeed(glm::distance(before, after) / seconds, seconds);
}

void CameraRig::ZoomBySpeed(float speed, float seconds) {
    // With an amount of 0.1 and a full speed of 10, a speed of 5 asks for a widening of 1.05.
    const float wanted = speedZoom ? 1 + speedZoomAmount * Clamp01(speed / speedZoomSpeed) : 1;
    float& widening = Lens().widening;
    widening = Trail(widening, wanted, wanted, speedZoomSmoothness, seconds);
}

}  // namespace korvel
