/*
 * Scrolls content by moving an offset, which input and Update change and Arrange turns into a
 * position. Dragging adds to the offset while Update measures its speed; once the finger lifts,
 * Coast carries it on and springs it back from an end. ScrollTo ends all motion.
 */
#include "engine/ui/ScrollView.h"

#include "engine/base/Time.h"

namespace korvel {
namespace {

/// A finger that has moved less is still tapping.
constexpr float dragThreshold = 12;
constexpr float wheelStep = 96;
/// Pixels a second. A press on a faster list only stops it.
constexpr float catchSpeed = 150;
constexpr float restSpeed = 5;

// Rates of decay, each a second.
constexpr float friction = 3.5f;
constexpr float endFriction = 30;
constexpr float springBack = 12;
constexpr float speedSmoothing = 25;

/// Pulled this far beyond an end, the content follows the finger at half its pace.
constexpr float stretchLength = 30;
constexpr float barInset = 4;
constexpr float shortestBar = 32;

}  // namespace

REGISTER_COMPONENT(ScrollView);

void ScrollView::Fields(FieldVisitor& field) {
    PointerTarget::Fields(field);
    field("content", content);
    field("bar", bar);
    field("horizontal", horizontal);
}

std::string ScrollView::Problem() const {
    return content && content->Parent() == &node() ? "" : "needs a child as its content";
}

float ScrollView::MaxOffset() const {
    return std::max(0.0f, content->Size()[Axis()] - node().Size()[Axis()]);
}

void ScrollView::ScrollTo(float newOffset) {
    // Both are set, so that Update does not take the jump for speed.
    offset = offsetLastFrame = newOffset;
    velocity = 0;
    elastic = false;
}

void ScrollView::OnDisable() {
    finger.reset();
    ScrollTo(offset);
}

float ScrollView::Along(Vec2 screenPoint) const {
    // Measured in the node's own space, so a scaled or turned list still follows the finger.
    return glm::dot(node().WorldTransform().Inverse().Point(screenPoint), Onwards());
}

bool ScrollView::Intercepts(const Touch& touch) const {
    if (MaxOffset() == 0) return false;
    const float travel = Along(touch.position) - Along(touch.start);
    return std::abs(travel) > dragThreshold || std::abs(velocity) > catchSpeed;
}

void ScrollView::OnPress(const Touch& touch) {
    if (finger) return;
    ScrollTo(offset);
    elastic = true;
    finger = touch.id;
    // Starts from where the finger landed, so the first drag makes up for the way it went before
    // the list took over.
    fingerAt = Along(touch.start);
}

void ScrollView::OnDrag(const Touch& touch) {
    if (finger != touch.id || MaxOffset() == 0) return;
    const float now = Along(touch.position);
    // A finger that goes from 300 to 280 adds 20: the content moves with it, and the offset grows
    // the other way.
    offset += std::exchange(fingerAt, now) - now;
}

void ScrollView::OnRelease(const Touch& touch, bool /*tap*/) {
    if (finger == touch.id) finger.reset();
}

bool ScrollView::OnWheel(float notches) {
    ScrollTo(offset - notches * wheelStep);
    // With nothing to scroll it declines, and the wheel goes to the next target outwards.
    return MaxOffset() > 0;
}

void ScrollView::Update() {
    const float seconds = Time::RealDelta();
    if (seconds <= 0) return;
    if (finger) {
        const float speed = (offset - offsetLastFrame) / seconds;
        // Keeps a share of the old speed that depends on time, not on frames: about 66% after a
        // 60th of a second. One uneven frame before the lift thus hardly changes the fling.
        velocity = Lerp(speed, velocity, std::exp(-speedSmoothing * seconds));
    } else if (elastic) {
        Coast(seconds);
    }
    offsetLastFrame = offset;
}

void ScrollView::Coast(float seconds) {
    velocity *= std::exp(-(Overshoot() == 0 ? friction : endFriction) * seconds);
    offset += velocity * seconds;
    offset -= Overshoot() * (1 - std::exp(-springBack * seconds));
    if (std::abs(velocity) < restSpeed && std::abs(Overshoot()) < 1) ScrollTo(offset);
}

void ScrollView::Arrange() {
    // After a jump or when the content shrank, the offset snaps to the nearest end; only a pull or
    // fling may stay beyond.
    if (!elastic) offset -= Overshoot();
    const float beyond = Overshoot();
    const float stretched = stretchLength * std::log1p(std::abs(beyond) / stretchLength);
    // Only the position is damped, the offset keeps the full pull. Pulled 30 beyond an end, the
    // content shows about 21.
    PlaceAlong(*content, -(offset - beyond + std::copysign(stretched, beyond)));
    if (bar) ArrangeBar();
}

void ScrollView::PlaceAlong(Node& child, float distance) const {
    child.anchor[Axis()] = child.pivot[Axis()] = horizontal ? 0 : 1;
    child.position[Axis()] = distance * Onwards()[Axis()];
}

void ScrollView::ArrangeBar() {
    bar->SetActive(MaxOffset() > 0);
    if (MaxOffset() == 0) return;
    const float view = node().Size()[Axis()];
    const float track = view - 2 * barInset;
    // A view of 300 with 300 more to scroll has a track of 292 and a bar of 146. Halfway, the bar
    // starts at 4 + 146 * 0.5 = 77.
    const float length = std::max(shortestBar, track * view / (view + MaxOffset()));
    bar->size[Axis()] = length;
    PlaceAlong(*bar, barInset + (track - length) * Clamp01(offset / MaxOffset()));
}

}  // namespace korvel
