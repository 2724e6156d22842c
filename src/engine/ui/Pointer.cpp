/*
 * Follows each finger from press to lift and decides which target hears of it. Step first takes
 * fingers from holders that went deaf, then works through the events in order, then the wheel,
 * then the hover. A finger has one holder at most, and a holder that loses it is told by
 * OnRelease. Targets further out may take a finger over, which is how a scrolling list wins it
 * from a button inside.
 */
#include "engine/ui/Pointer.h"

#include "engine/input/Input.h"
#include "engine/ui/pointer/ScreenSurvey.h"

namespace korvel {
namespace {

constexpr int mouseId = 0;

struct TopHit {
    PointerTarget* target = nullptr;
    /// The same, unless it is deaf.
    PointerTarget* listener = nullptr;
};

// A deaf target on top still blocks those beneath it: the point then has a target but no listener.
TopHit TopHitAt(Vec2 point) {
    const ScreenSurvey survey;
    const std::vector<const ScreenSurvey::Entry*> hits = survey.HitsAt(point);
    if (hits.empty()) return {};
    return {hits.front()->target, hits.front()->IsDeaf() ? nullptr : hits.front()->target};
}

/// The first target that hears and agrees, from `inner` outwards.
template <class Agrees>
PointerTarget* FindOutwards(PointerTarget* inner, const Agrees& agrees) {
    if (!inner) return nullptr;
    for (Node* node = &inner->node(); node; node = node->Parent()) {
        // Asking may also act, as with the wheel, so the walk stops at the first target that
        // agrees.
        PointerTarget* target = PointerTarget::On(*node);
        if (target && target->Hears() && agrees(*target)) return target;
    }
    return nullptr;
}

}  // namespace

std::vector<Node*> Pointer::HitsAt(Vec2 point) {
    const ScreenSurvey survey;
    std::vector<Node*> nodes;
    for (const ScreenSurvey::Entry* hit : survey.HitsAt(point)) nodes.push_back(hit->node);
    return nodes;
}

std::optional<Touch> Pointer::FirstTouch() {
    const std::vector<Finger>& fingers = Current().fingers;
    return fingers.empty() ? std::nullopt : std::optional(fingers.front().touch);
}

void Pointer::Step() {
    for (Finger& finger : fingers) {
        if (finger.holder && !finger.holder->Hears()) HandOver(finger, nullptr);
    }
    for (const PointerEvent& event : Input::PointerEvents()) Handle(event);
    if (Input::Wheel() != 0) Wheel(Input::Wheel());
    // A hover is looked up again even without events, since its target may move away under a
    // resting mouse.
    if (mouse && (hovered || !Input::PointerEvents().empty())) hovered = TopHitAt(*mouse).listener;
}

void Pointer::Handle(const PointerEvent& event) {
    using Phase = PointerEvent::Phase;
    const auto finger = FingerOf(event.id);
    // Comes before the switch, because dragging and lifting read the position from the finger.
    if (finger != fingers.end()) finger->touch.position = event.position;

    // Only a real mouse moves with its button up, so nothing else leaves a hover behind.
    const bool hovers = event.phase == Phase::Move && finger == fingers.end();
    if (event.id == mouseId && (mouse || hovers)) mouse = event.position;

    switch (event.phase) {
        case Phase::Down: return Press(event);
        case Phase::Up: return Lift(event.id, true);
        case Phase::Cancel: return Lift(event.id, false);
        case Phase::Move:
            if (finger != fingers.end()) Drag(*finger);
    }
}

std::vector<Pointer::Finger>::iterator Pointer::FingerOf(int id) {
    return std::ranges::find(fingers, id, [](const Finger& finger) { return finger.touch.id; });
}

void Pointer::Press(const PointerEvent& event) {
    // A second press with the same id ends the first, without a tap. FingerOf relies on ids being
    // unique.
    Lift(event.id, false);
    const TopHit hit = TopHitAt(event.position);
    Finger& finger = fingers.emplace_back(Finger{
        .touch = {event.id, event.position, event.position},
        .origin = hit.target,
        .slides = !hit.target || hit.target->TakesSlides(),
    });
    pressed.Emit(hit.target);
    // Outer targets are asked already at the press, so a list in fast motion catches the finger
    // before a button on it does.
    PointerTarget* interceptor = InterceptorOf(finger);
    HandOver(finger, interceptor ? interceptor : hit.listener);
}

void Pointer::Drag(Finger& finger) {
    // A sliding finger moves from one sliding target to the next and keeps its last holder in
    // between. It is not offered to interceptors as it drags.
    if (finger.slides) {
        PointerTarget* under = TopHitAt(finger.touch.position).listener;
        if (under && under->TakesSlides()) HandOver(finger, under);
    } else if (PointerTarget* interceptor = InterceptorOf(finger)) {
        // With no origin left, InterceptorOf finds nothing, so a finger is taken over by a drag
        // only once.
        finger.origin = nullptr;
        HandOver(finger, interceptor);
    }
    if (finger.holder) finger.holder->OnDrag(finger.touch);
}

void Pointer::Lift(int id, bool mayTap) {
    const auto found = FingerOf(id);
    if (found == fingers.end()) return;
    // Copied and removed first, so the finger is no longer among those down when its holder hears
    // of the release.
    const Finger finger = *found;
    fingers.erase(found);
    if (!finger.holder) return;
    // A tap needs the holder to be the topmost listener where the finger lifts.
    const bool tap = mayTap && finger.holder == TopHitAt(finger.touch.position).listener;
    finger.holder->OnRelease(finger.touch, tap);
}

void Pointer::Wheel(float notches) {
    // Starts from the target even if it is deaf, so a list still scrolls with the mouse over a
    // disabled item.
    FindOutwards(TopHitAt(Input::PointerPosition()).target,
                 [&](PointerTarget& target) { return target.OnWheel(notches); });
}

void Pointer::HandOver(Finger& finger, PointerTarget* target) {
    if (finger.holder == target) return;
    // The former holder is released, never with a tap, before the new one is pressed.
    if (const auto former = std::exchange(finger.holder, target))
        former->OnRelease(finger.touch, false);
    if (target) target->OnPress(finger.touch);
}

PointerTarget* Pointer::InterceptorOf(const Finger& finger) {
    return FindOutwards(finger.origin.get(),
                        [&](PointerTarget& target) { return target.Intercepts(finger.touch); });
}

}  // namespace korvel
