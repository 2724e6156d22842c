/*
 * Compares the first finger's position with its start on each update and reports a swipe once it
 * is long and straight enough.
 */
#include "engine/ui/SwipeDetector.h"

#include "engine/ui/Pointer.h"

namespace korvel {
namespace {

Swipe Classify(Vec2 travel, float minLength) {
    const float length = glm::length(travel);
    if (length < minLength) return Swipe::None;
    // Less than half the length sideways means within 30 degrees of upright. A travel of (60, 20)
    // is 63 long, and as 20 is under 31.6 it goes right.
    if (std::abs(travel.x) < length / 2) return travel.y > 0 ? Swipe::Up : Swipe::Down;
    if (std::abs(travel.y) < length / 2) return travel.x > 0 ? Swipe::Right : Swipe::Left;
    return Swipe::None;
}

}  // namespace

REGISTER_COMPONENT(SwipeDetector);

void SwipeDetector::OnEnable() {
    direction = Swipe::None;
    const std::optional<Touch> touch = Pointer::FirstTouch();
    // A finger that is already down when this is enabled gives no swipe.
    spentPress = touch ? std::optional(touch->start) : std::nullopt;
}

void SwipeDetector::Update() {
    direction = Swipe::None;
    const std::optional<Touch> touch = Pointer::FirstTouch();
    if (!touch) return spentPress.reset();
    if (spentPress == touch->start) return;

    direction = Classify(touch->position - touch->start, minSwipeLength);
    if (direction == Swipe::None) return;
    spentPress = touch->start;
    swiped.Emit(direction);
}

}  // namespace korvel
