#pragma once

#include "engine/ui/SwipeDetector.h"

namespace korvel {

/// The scene's swipe detector, for screens that page.
class SwipeManager : public SwipeDetector {
public:
    /// The swipe that was just made, for exactly one frame.
    static Swipe SwipeDirection();

private:
    void Update() override;

    static inline Ref<SwipeManager> lastSwiped;
};

}  // namespace korvel
