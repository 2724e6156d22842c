/*
 * Raises the time scale in steps of real time, and sets it when destroyed.
 */
#include "game/core/time/TimerManager.h"

#include "engine/base/Time.h"

namespace korvel {

REGISTER_COMPONENT(TimerManager);

void TimerManager::Fields(FieldVisitor& field) {
    field("slowdownLength", slowdownLength);
    field("isActive", isActive);
    field("timeScale", timeScale);
}

void TimerManager::Update() {
    // From 0.2 with a length of 2, full speed returns after 1.6 real seconds.
    if (isActive) Time::SetScale(Clamp01(Time::Scale() + Time::RealDelta() / slowdownLength));
}

void TimerManager::OnDestroy() {
    Time::SetScale(timeScale);
}

}  // namespace korvel
