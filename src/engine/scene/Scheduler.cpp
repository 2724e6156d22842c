/*
 * Drives coroutines and timers from the frame. When a routine awaits a `Wait`, its
 * `RunningRoutine` records where to go on and when, and `ResumeRoutines` polls that record until
 * it is due. Both passes walk their lists by index up to the count at the start, because the code
 * they call may add entries; those wait for the next pass. Finished and cancelled entries are
 * erased only after the walk.
 */
#include "engine/scene/Scheduler.h"

#include "engine/base/Time.h"

namespace korvel {

std::suspend_always Routine::promise_type::await_transform(Wait wait) {
    running->Suspend(Handle::from_promise(*this), std::move(wait));
    return {};
}

// The inner routine reports its waits to the same `RunningRoutine`, so a whole chain of awaits is
// one entry in the scheduler, and `resumeAt` points at the innermost routine that waits.
Routine::promise_type::Transfer Routine::promise_type::await_transform(const Routine& inner) {
    inner.handle.promise().running = running;
    inner.handle.promise().caller = Handle::from_promise(*this);
    return {{}, inner.handle};
}

bool RoutineHandle::IsRunning() const {
    const auto routine = running.lock();
    return routine && routine->IsRunning();
}

void RoutineHandle::Stop() const {
    if (const auto routine = running.lock()) routine->Stop();
}

RunningRoutine::RunningRoutine(Routine started)
    : routine(std::move(started)), resumeAt(routine->handle) {
    routine->handle.promise().running = this;
}

bool RunningRoutine::IsDue(bool inPhysicsStep) const {
    if (!IsRunning()) return false;
    if (inPhysicsStep) return wait.kind == Wait::Kind::PhysicsStep;
    // Even a wait of zero seconds lasts until the next frame. Physics steps return above, since
    // several of them may fall into one frame.
    if (Time::Frame() == suspendedInFrame) return false;
    switch (wait.kind) {
        case Wait::Kind::GameTime: return Time::PreciseNow() + Time::slack >= dueAt;
        case Wait::Kind::RealTime: return Time::RealNow() + Time::slack >= dueAt;
        // The condition may itself stop this routine, so that is checked again after it has run.
        case Wait::Kind::Condition: return wait.condition() && IsRunning();
        case Wait::Kind::PhysicsStep: break;
    }
    return false;
}

void RunningRoutine::Resume() {
    executing = true;
    resumeAt.resume();
    executing = false;
    // Catches up on a `Stop` that came while the routine was executing.
    if (stopped || routine->handle.done()) Stop();
}

void RunningRoutine::Stop() {
    stopped = true;
    // A coroutine may only be destroyed while it is suspended. One that is executing is just
    // marked here, and `Resume` frees it when control comes back.
    if (!executing) routine.reset();
}

void RunningRoutine::Suspend(std::coroutine_handle<> at, Wait next) {
    resumeAt = at;
    wait = std::move(next);
    dueAt =
        wait.seconds + (wait.kind == Wait::Kind::RealTime ? Time::RealNow() : Time::PreciseNow());
    suspendedInFrame = Time::Frame();
    if (wait.kind == Wait::Kind::PhysicsStep) Scheduler::Current().physicsWaits = true;
}

void Scheduler::ResumeRoutines(bool inPhysicsStep) {
    // The flag is cleared before anything resumes, so that a routine which waits for yet another
    // step during this pass can set it again.
    if (inPhysicsStep && !std::exchange(physicsWaits, false)) return;
    for (size_t i = 0, count = routines.size(); i < count; ++i) {
        if (routines[i]->IsDue(inPhysicsStep)) routines[i]->Resume();
    }
    std::erase_if(routines, [](const auto& routine) { return !routine->IsRunning(); });
}

void Scheduler::CancelTimers(const Component& owner, std::optional<std::string_view> name) {
    for (Timer& timer : timers) {
        // Emptied and not erased, since an action may cancel timers while `FireTimers` is walking
        // the list.
        if (timer.owner.get() == &owner && (!name || timer.name == *name)) timer.owner = {};
    }
}

bool Scheduler::HasTimer(const Component& owner, std::string_view name) const {
    return std::ranges::any_of(timers, [&](const Timer& timer) {
        return timer.owner.get() == &owner && timer.name == name;
    });
}

void Scheduler::FireTimers() {
    const auto isDue = [](const Timer& timer) {
        return timer.owner && Time::PreciseNow() + Time::slack >= timer.dueAt;
    };
    for (size_t i = 0, count = timers.size(); i < count; ++i) {
        // A period that is shorter than the frame comes due more than once.
        while (isDue(timers[i])) {
            Timer& timer = timers[i];
            // Rescheduling comes before the action, so a timer that fires once no longer counts in
            // `HasTimer` while its action runs. Slack aside, one due at 1.0 with a period of 0.25
            // fires three times at time 1.6, and is then due at 1.75.
            timer.dueAt += timer.period;
            if (timer.period <= 0) timer.owner = {};
            // A copy, since the action may add timers and so move this one.
            const Action action = timer.action;
            action();
        }
    }
    std::erase_if(timers, [](const Timer& timer) { return !timer.owner; });
}

}  // namespace korvel
