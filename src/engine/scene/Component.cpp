/*
 * Moves a component between its states and hands its routines and timers to the scheduler. Its
 * node calls CreateIfActive and then CatchUp when its activity changes; CatchUp compares the state
 * the flags ask for with the one last announced, and runs a callback only when they differ. A
 * registry of factories makes components by name.
 */
#include "engine/scene/Component.h"

#include <map>

#include "engine/base/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"

namespace korvel {
namespace {

// Built on first use, so static registrations in other source files can run in any order. The keys
// do not own their text, which must outlive the map.
std::map<std::string_view, ComponentFactory>& Factories() {
    static std::map<std::string_view, ComponentFactory> factories;
    return factories;
}

}  // namespace

void Component::SetEnabled(bool on) {
    enabled = on;
    if (created) CatchUp();
}

void Component::Remove() {
    Scene::Current().Condemn(*this);
}

void Component::CreateIfActive() {
    if (created || !owner->IsActive()) return;
    created = true;
    OnCreate();
}

void Component::CatchUp() {
    // Disabling a component leaves its routines running; only a hidden node stops them here.
    if (!owner->IsActive()) StopRoutines();
    const bool shouldLive = created && enabled && owner->IsActive();
    if (shouldLive == live) return;
    // What destroys itself on creation, like a second copy of a service, never comes to life.
    if (shouldLive && !started && owner->IsCondemned()) return;
    // Set before the callbacks, since they may change the state and come back here: the nested
    // call has to compare with the new value.
    live = shouldLive;
    if (live) {
        Scene::Current().Enlist(*this);
        OnEnable();
    } else {
        if (Scene::Exists()) Scene::Current().Lapse(*this);
        OnDisable();
    }
}

void Component::Retire() {
    StopRoutines();
    Expire();
}

RoutineHandle Component::Run(Routine routine) {
    RoutineHandle handle;
    Rerun(handle, std::move(routine));
    return handle;
}

void Component::Rerun(RoutineHandle& slot, Routine routine) {
    slot.Stop();
    if (!owner->IsActive()) return;
    const auto running = std::make_shared<RunningRoutine>(std::move(routine));
    slot = RoutineHandle(running);
    std::erase_if(routines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    routines.push_back(slot);
    Scheduler::Current().Add(running);
    // The slot and the list already hold the routine, so its first stretch can be stopped through
    // either.
    running->Resume();
}

void Component::StopRoutines() {
    for (const RoutineHandle& routine : std::exchange(routines, {})) routine.Stop();
}

void Component::After(std::string name, float seconds, Action action) {
    Every(std::move(name), seconds, 0, std::move(action));
}

void Component::Every(std::string name, float firstSeconds, float period, Action action) {
    // The due time is absolute: 2 seconds asked for at 10 fall due at 12.
    Scheduler::Current().Add(
        {*this, std::move(name), Time::PreciseNow() + firstSeconds, period, std::move(action)});
}

void Component::CancelTimer(std::string_view name) {
    Scheduler::Current().CancelTimers(*this, name);
}

void Component::CancelTimers() {
    Scheduler::Current().CancelTimers(*this, std::nullopt);
}

bool Component::HasTimer(std::string_view name) const {
    return Scheduler::Current().HasTimer(*this, name);
}

bool RegisterComponent(std::string_view name, ComponentFactory factory) {
    if (!Factories().emplace(name, factory).second)
        Log::Fatal(fmt::format("two components are named {}", name));
    return true;
}

std::unique_ptr<Component> MakeComponent(std::string_view name) {
    const auto found = Factories().find(name);
    return found == Factories().end() ? nullptr : found->second();
}

}  // namespace korvel
