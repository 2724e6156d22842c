#pragma once

#include "engine/scene/Component.h"

namespace korvel {

/// Leaves its scene at normal speed, and while `isActive` eases a slowed game back to it.
class TimerManager : public Component {
public:
    void Fields(FieldVisitor& field) override;

    float slowdownLength = 2;
    bool isActive = false;
    /// What the time scale becomes when this is destroyed.
    float timeScale = 1;

private:
    void Update() override;
    void OnDestroy() override;
};

}  // namespace korvel
