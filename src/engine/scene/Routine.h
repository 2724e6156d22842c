#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace korvel {

class RunningRoutine;

/// What a routine waits for. Every wait lasts at least until the next frame or physics step.
struct Wait {
    enum class Kind { GameTime, RealTime, Condition, PhysicsStep };

    Kind kind = Kind::GameTime;
    double seconds = 0;
    std::function<bool()> condition;
};

inline Wait Seconds(float seconds) {
    return {Wait::Kind::GameTime, seconds, {}};
}
inline Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealTime, seconds, {}};
}
inline Wait NextFrame() {
    return Seconds(0);
}
inline Wait NextPhysicsStep() {
    return {Wait::Kind::PhysicsStep, 0, {}};
}
inline Wait Until(std::function<bool()> condition) {
    return {Wait::Kind::Condition, 0, std::move(condition)};
}

/// Behaviour over time, written as a coroutine and started by `Component::Run`. It can `co_await`
/// a `Wait` or another routine. Take parameters by value: the caller's are gone after a wait, and
/// so are a lambda's captures.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (handle) handle.destroy();
    }

    struct promise_type {
        /// Hands control to `next`, or back to the scheduler.
        struct Transfer : std::suspend_always {
            std::coroutine_handle<> await_suspend(std::coroutine_handle<>) const noexcept {
                return next;
            }
            std::coroutine_handle<> next;
        };

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        Transfer final_suspend() noexcept { return {{}, caller}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }

        std::suspend_always await_transform(Wait wait);
        Transfer await_transform(const Routine& inner);

        RunningRoutine* running = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
    };

private:
    friend class RunningRoutine;

    explicit Routine(Handle handle) : handle(handle) {}

    Handle handle;
};

/// Lets whoever started a routine stop it. Dropping the handle leaves the routine running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> running) : running(std::move(running)) {}

    bool IsRunning() const;
    void Stop() const;

private:
    std::weak_ptr<RunningRoutine> running;
};

}  // namespace korvel
