/*
 * Builds the tweens that Tweener runs. The factories hand Make a begin function, which fixes start
 * and end when it is called and returns the function that applies a share t of the way. Make puts
 * the running tween in Tweener's list and returns a Tween that refers to it weakly, through which
 * With sets the options. The static calls at the end find tweens in that list by their target
 * instead.
 */
#include "engine/animation/Tween.h"

#include "engine/animation/Tweener.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Canvas.h"
#include "engine/render/Graphic.h"

namespace korvel {
namespace {

using Apply = RunningTween::Apply;
using Begin = RunningTween::Begin;

constexpr Vec2 alongX{1, 0};
constexpr Vec2 alongY{0, 1};

// These hold plain references, since a tween is never applied once its target is gone.

template <class T>
Begin Changing(T& value, T to) {
    return [&value, to](bool relative) -> Apply {
        // The start is read when the tween begins, not when it is made. At t == 1 the end is
        // stored as it is, free of rounding in Lerp. A value of 3 with `to` 5 ends at 5, or at 8
        // if relative.
        return [&value, from = value, end = relative ? value + to : to](float t) {
            value = t == 1 ? end : Lerp(from, end, t);
        };
    };
}

Begin Travelling(Node& node, Vec2 to, Vec2 axes = Vec2(1)) {
    return [&node, to, axes](bool relative) -> Apply {
        const Vec2 from = node.WorldPosition();
        return [&node, from, axes, end = relative ? from + to : to](float t) {
            // Moves by what is missing from where the node is now, so that a masked axis is left
            // to others: with alongX, y gets a step of 0.
            node.Move((Lerp(from, end, t) - node.WorldPosition()) * axes);
        };
    };
}

Vec2 AlongPath(const std::vector<Vec2>& points, float share) {
    // The distance still to go. Through (0,0), (3,0) and (3,4) a share of 0.5 is 3.5 of 7: the
    // first stretch takes 3, and the 0.5 left of the next 4 gives (3,0.5).
    float left = 0;
    for (size_t i = 1; i < points.size(); ++i)
        left += glm::distance(points[i - 1], points[i]) * share;
    for (size_t i = 1; i < points.size(); ++i) {
        const float length = glm::distance(points[i - 1], points[i]);
        if (left < length) return Lerp(points[i - 1], points[i], left / length);
        left -= length;
    }
    // Reached when the distance uses up every stretch. `points` must not be empty, which Path
    // ensures by putting the start first.
    return points.back();
}

}  // namespace

template <class Target, class Start>
Tween Tween::Make(Target& target, float seconds, Start begin) {
    auto running = std::make_shared<RunningTween>();
    running->target = target;
    running->node = NodeOf(target);
    running->duration = seconds;
    running->begin = std::move(begin);
    Tween tween;
    // The list owns the tween: dropping the Tween does not stop it, and keeping one does not hold
    // it alive.
    tween.running = Tweener::Current().tweens.emplace_back(std::move(running));
    return tween;
}

template <class Field, class T>
Tween Tween::With(Field RunningTween::*field, T value) const {
    // Once the running tween is gone this does nothing, so an old Tween may still be called.
    if (const auto tween = running.lock()) (*tween).*field = std::move(value);
    return *this;
}

Tween Tween::Move(Node& target, Vec2 to, float seconds) {
    return Make(target, seconds, Travelling(target, to));
}

Tween Tween::MoveX(Node& target, float to, float seconds) {
    return Make(target, seconds, Travelling(target, Vec2(to), alongX));
}

Tween Tween::MoveY(Node& target, float to, float seconds) {
    return Make(target, seconds, Travelling(target, Vec2(to), alongY));
}

Tween Tween::Move(Rigidbody& target, Vec2 to, float seconds) {
    // Listed under the body although the node is what moves: Kill(body) finds this tween,
    // Kill(node) does not.
    return Make(target, seconds, Travelling(target.node(), to));
}

Tween Tween::MoveX(Rigidbody& target, float to, float seconds) {
    return Make(target, seconds, Travelling(target.node(), Vec2(to), alongX));
}

Tween Tween::MoveY(Rigidbody& target, float to, float seconds) {
    return Make(target, seconds, Travelling(target.node(), Vec2(to), alongY));
}

Tween Tween::Path(Node& target, std::vector<Vec2> points, float seconds) {
    return Make(target, seconds, [&target, points = std::move(points)](bool relative) -> Apply {
        std::vector<Vec2> path{target.WorldPosition()};
        // Relative points are measured from the start, not from one another: from (10,0), the
        // points (5,0) and (5,5) become (15,0) and (15,5).
        for (const Vec2 point : points) path.push_back(relative ? path.front() + point : point);
        return
            [&target, path](float t) { target.Move(AlongPath(path, t) - target.WorldPosition()); };
    });
}

Tween Tween::LocalMove(Node& target, Vec2 to, float seconds) {
    return Make(target, seconds, Changing(target.position, to));
}

Tween Tween::LocalMoveX(Node& target, float to, float seconds) {
    return Make(target, seconds, Changing(target.position.x, to));
}

Tween Tween::LocalMoveY(Node& target, float to, float seconds) {
    return Make(target, seconds, Changing(target.position.y, to));
}

Tween Tween::Scale(Node& target, Vec2 to, float seconds) {
    return Make(target, seconds, Changing(target.scale, to));
}

Tween Tween::Scale(Node& target, float to, float seconds) {
    return Scale(target, Vec2(to), seconds);
}

Tween Tween::PunchScale(Node& target, Vec2 punch, float seconds, int vibrations) {
    // The number of half waves, at least 2 so that it swings both ways: 10 vibrations over 0.5
    // seconds give 5.
    const float swings = std::max(2.0f, static_cast<float>(vibrations) * seconds);
    const auto begin = [&target, punch, swings](bool) -> Apply {
        return [&target, punch, swings, rest = target.scale](float t) {
            // The factor (1 - t) lets the swings die down and brings the scale back to `rest` at t
            // = 1.
            target.scale = rest + punch * std::sin(t * swings * pi) * (1 - t);
        };
    };
    return Make(target, seconds, begin).Easing(Ease::linear);
}

Tween Tween::Rotate(Node& target, float to, float seconds) {
    return Make(target, seconds, Changing(target.angle, to));
}

Tween Tween::Fade(Graphic& target, float alpha, float seconds) {
    return Make(target, seconds, Changing(target.color.a, alpha));
}

Tween Tween::Fade(Group& target, float alpha, float seconds) {
    return Make(target, seconds, Changing(target.alpha, alpha));
}

Tween Tween::Tint(Graphic& target, Color to, float seconds) {
    // Writes the alpha as well, so a Fade of the same graphic at the same time competes with it.
    return Make(target, seconds, Changing(target.color, to));
}

Tween Tween::Value(Component& target, float from, float to, float seconds,
                   std::function<void(float)> apply) {
    return Make(target, seconds, [from, to, apply = std::move(apply)](bool relative) -> Apply {
        // Relative counts from the given `from`, as there is no value to read: 2 and 5 end at 7.
        return [from, apply, end = relative ? from + to : to](float t) {
            apply(t == 1 ? end : Lerp(from, end, t));
        };
    });
}

Tween Tween::Easing(Ease ease) const {
    return With(&RunningTween::ease, ease);
}

Tween Tween::Relative() const {
    // The end is worked out in the begin function, so this counts only until that has been called.
    return With(&RunningTween::relative, true);
}

Tween Tween::Delay(float seconds) const {
    return With(&RunningTween::delay, seconds);
}

Tween Tween::Loops(int count, LoopKind kind) const {
    return With(&RunningTween::loops, count).With(&RunningTween::loopKind, kind);
}

Tween Tween::Unscaled() const {
    return With(&RunningTween::unscaled, true);
}

Tween Tween::OnStart(Action action) const {
    return With(&RunningTween::onStart, std::move(action));
}

Tween Tween::OnUpdate(Action action) const {
    return With(&RunningTween::onUpdate, std::move(action));
}

Tween Tween::OnLoop(Action action) const {
    return With(&RunningTween::onLoop, std::move(action));
}

Tween Tween::OnComplete(Action action) const {
    return With(&RunningTween::onComplete, std::move(action));
}

Tween Tween::OwnedBy(Component& owner) const {
    return With(&RunningTween::owner, LifeRef<Component>(owner));
}

bool Tween::IsRunning() const {
    const auto tween = running.lock();
    return tween && tween->IsRunning();
}

void Tween::Pause() const {
    With(&RunningTween::paused, true);
}

void Tween::Resume() const {
    With(&RunningTween::paused, false);
}

void Tween::Kill() const {
    // Only raises a flag, so the target keeps the value it has reached.
    With(&RunningTween::ended, true);
}

bool Tween::IsRunning(const Object& target) {
    return std::ranges::any_of(Tweener::Current().tweens, [&](const auto& tween) {
        return tween->target == &target && tween->IsRunning();
    });
}

void Tween::SetAll(const Object& target, bool RunningTween::*flag, bool value) {
    for (const auto& tween : Tweener::Current().tweens) {
        // Compares identity, so tweens of a component are not reached through its node, nor
        // through the owner given to OwnedBy.
        if (tween->target == &target) (*tween).*flag = value;
    }
}

void Tween::Pause(const Object& target) {
    SetAll(target, &RunningTween::paused, true);
}

void Tween::Resume(const Object& target) {
    SetAll(target, &RunningTween::paused, false);
}

void Tween::Kill(const Object& target) {
    SetAll(target, &RunningTween::ended, true);
}

}  // namespace korvel
