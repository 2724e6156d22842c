#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Service.h"
#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

namespace korvel {

/// A started routine, with the routines that it awaits.
class RunningRoutine {
public:
    explicit RunningRoutine(Routine started);

    bool IsRunning() const { return routine && !stopped; }
    bool IsDue(bool inPhysicsStep) const;
    void Resume();
    /// A routine that stops itself goes on to its next wait.
    void Stop();
    void Suspend(std::coroutine_handle<> at, Wait next);

private:
    std::optional<Routine> routine;
    std::coroutine_handle<> resumeAt;
    Wait wait;
    double dueAt = 0;
    uint64_t suspendedInFrame = 0;
    bool executing = false;
    bool stopped = false;
};

/// Resumes routines and fires timers, each in the order in which they were started.
class Scheduler : public Service<Scheduler> {
public:
    struct Timer {
        /// Emptied to cancel.
        LifeRef<Component> owner;
        std::string name;
        double dueAt = 0;
        /// 0 for a timer that fires once.
        float period = 0;
        Action action;
    };

    void Add(std::shared_ptr<RunningRoutine> routine) { routines.push_back(std::move(routine)); }
    void ResumeRoutines(bool inPhysicsStep);

    void Add(Timer timer) { timers.push_back(std::move(timer)); }
    /// With no name, all of the owner's.
    void CancelTimers(const Component& owner, std::optional<std::string_view> name);
    bool HasTimer(const Component& owner, std::string_view name) const;
    void FireTimers();

private:
    friend class RunningRoutine;

    std::vector<std::shared_ptr<RunningRoutine>> routines;
    /// Whether a routine has begun to wait for a physics step since the last. Most steps have none
    /// to resume, and need not read every routine to find that out.
    bool physicsWaits = false;
    std::vector<Timer> timers;
};

}  // namespace korvel
