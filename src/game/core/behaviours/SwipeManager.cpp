/*
 * Remembers which detector last saw a swipe, so that callers can ask for the direction without
 * holding one.
 */
#include "game/core/behaviours/SwipeManager.h"

namespace korvel {

REGISTER_COMPONENT(SwipeManager);

Swipe SwipeManager::SwipeDirection() {
    return lastSwiped && lastSwiped->IsLive() ? lastSwiped->Direction() : Swipe::None;
}

void SwipeManager::Update() {
    SwipeDetector::Update();
    if (Direction() != Swipe::None) lastSwiped = this;
}

}  // namespace korvel
