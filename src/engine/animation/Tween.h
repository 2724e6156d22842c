#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Ease.h"
#include "engine/base/Math.h"
#include "engine/base/Signal.h"

namespace korvel {

class Component;
class Graphic;
class Group;
class Node;
class Rigidbody;
struct RunningTween;

enum class LoopKind { restart, yoyo, incremental };

/// A value that changes over time, and a handle to it:
///     Tween::MoveY(node, 1, 2).Relative().Easing(Ease::linear).OnComplete([this] { ... });
/// It first moves in the next tween step, taking its start value when its delay is over. It goes
/// on while its target is hidden, and ends without completing when the target is destroyed or goes
/// back to a pool. A node and each of its components are separate targets.
class Tween {
public:
    static constexpr int forever = -1;

    Tween() = default;

    // World positions. These travel, so walls stop a solid body.
    static Tween Move(Node& target, Vec2 to, float seconds);
    static Tween MoveX(Node& target, float to, float seconds);
    static Tween MoveY(Node& target, float to, float seconds);
    static Tween Move(Rigidbody& target, Vec2 to, float seconds);
    static Tween MoveX(Rigidbody& target, float to, float seconds);
    static Tween MoveY(Rigidbody& target, float to, float seconds);
    /// At even speed along straight lines through the points.
    static Tween Path(Node& target, std::vector<Vec2> points, float seconds);

    // The node's own `position`, `scale` and `angle`.
    static Tween LocalMove(Node& target, Vec2 to, float seconds);
    static Tween LocalMoveX(Node& target, float to, float seconds);
    static Tween LocalMoveY(Node& target, float to, float seconds);
    static Tween Scale(Node& target, Vec2 to, float seconds);
    static Tween Scale(Node& target, float to, float seconds);
    /// Springs about the present scale and settles back on it.
    static Tween PunchScale(Node& target, Vec2 punch, float seconds, int vibrations = 10);
    /// Through every degree on the way, so 720 is two turns.
    static Tween Rotate(Node& target, float to, float seconds);

    static Tween Fade(Graphic& target, float alpha, float seconds);
    static Tween Fade(Group& target, float alpha, float seconds);
    static Tween Tint(Graphic& target, Color to, float seconds);

    /// Hands any number to `apply`, for as long as the target lasts.
    static Tween Value(Component& target, float from, float to, float seconds,
                       std::function<void(float)> apply);

    /// Out-quad unless given.
    Tween Easing(Ease ease) const;
    /// The end value counts from the start value.
    Tween Relative() const;
    Tween Delay(float seconds) const;
    Tween Loops(int count, LoopKind kind = LoopKind::restart) const;
    /// Runs on real time, also while the game is paused.
    Tween Unscaled() const;
    /// When it begins to move, after its delay.
    Tween OnStart(Action action) const;
    Tween OnUpdate(Action action) const;
    Tween OnLoop(Action action) const;
    /// The tween no longer counts as running by then.
    Tween OnComplete(Action action) const;
    /// Also ends with `owner`: for callbacks that use something other than the target.
    Tween OwnedBy(Component& owner) const;

    bool IsRunning() const;
    void Pause() const;
    void Resume() const;
    /// Stops where it is, without completing.
    void Kill() const;

    static bool IsRunning(const Object& target);
    static void Pause(const Object& target);
    static void Resume(const Object& target);
    static void Kill(const Object& target);

private:
    template <class Target, class Start>
    static Tween Make(Target& target, float seconds, Start begin);
    template <class Field, class T>
    Tween With(Field RunningTween::*field, T value) const;
    static void SetAll(const Object& target, bool RunningTween::*flag, bool value);

    std::weak_ptr<RunningTween> running;
};

}  // namespace korvel
