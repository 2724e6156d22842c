/*
 * Delivers posted events to the one listener registered for their id, and runs a separate gameplay
 * signal with many listeners. The static calls reach the shared state through `Instance`, which
 * makes a bus when there is none. Listeners are wrapped in a guard bound to their owner, and
 * delivery happens within the post itself.
 */
#include "game/core/services/EventDispatcher.h"

#include "game/core/services/LongLived.h"

namespace korvel {

REGISTER_COMPONENT(EventDispatcher);

EventDispatcher& EventDispatcher::Instance() {
    // Adding the component must run `OnCreate`, which sets `instance`, before the next line uses
    // it.
    if (!instance) Scene::Create("Singleton - EventDispatcher").Add<EventDispatcher>();
    return *instance;
}

void EventDispatcher::OnCreate() {
    if (dontDestroy) {
        BecomeLongLived(instance, *this);
    } else if (instance) {
        // A second bus gives way to the first, whose listeners stay registered.
        node().Destroy();
    } else {
        instance = this;
    }
}

void EventDispatcher::RegisterListener(EventID id, Object& owner, Action callback) {
    Listen(id, owner, [callback = std::move(callback)](const EventPayload&) { callback(); });
}

void EventDispatcher::Listen(EventID id, Object& owner, Listener listener) {
    // Assignment, not insertion, so a later registration replaces the earlier one.
    Instance().listeners[id] = Guard(owner, std::move(listener));
}

void EventDispatcher::RemoveListener(EventID id) {
    Instance().listeners.erase(id);
}

void EventDispatcher::ClearAllListener() {
    // The gameplay channel is separate and keeps its listeners.
    Instance().listeners.clear();
}

void EventDispatcher::PostEvent(EventID id, const EventPayload& payload) {
    const std::map<EventID, Listener>& listeners = Instance().listeners;
    const auto entry = listeners.find(id);
    // A post that nobody listens for is dropped, not kept for a later listener.
    if (entry == listeners.end()) return;
    // A copy, since the listener may replace or remove itself.
    const Listener listener = entry->second;
    listener(payload);
}

void EventDispatcher::RegisterGamePlay(Object& owner, Action callback) {
    Instance().listenerGamePlay.Connect(owner, std::move(callback));
}

void EventDispatcher::PostEventGamePlay() {
    Instance().listenerGamePlay.Emit();
}

void EventDispatcher::ReportWrongPayload(EventID id) {
    Log::Error("{} was posted with a payload that its listener does not take", NameOf(id));
}

}  // namespace korvel
