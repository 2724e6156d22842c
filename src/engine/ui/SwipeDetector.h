#pragma once

#include "engine/scene/Component.h"

namespace korvel {

NAMED_ENUM(Swipe, None, Up, Down, Left, Right);

/// Watches the first finger, wherever it is. A press gives one swipe at most, and none while it
/// runs on the diagonal.
class SwipeDetector : public Component {
public:
    void Fields(FieldVisitor& field) override { field("minSwipeLength", minSwipeLength); }

    /// Lasts from one update to the next.
    Swipe Direction() const { return direction; }

    Signal<Swipe> swiped;
    float minSwipeLength = 50;

protected:
    void OnEnable() override;
    void Update() override;

private:
    Swipe direction = Swipe::None;
    /// Where the press began that has had its swipe.
    std::optional<Vec2> spentPress;
};

}  // namespace korvel
