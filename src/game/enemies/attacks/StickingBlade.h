#pragma once

#include "game/core/services/OverridableBehaviour1.h"

namespace korvel {

/// A sword or an arrow that flies until it sticks in the ground, and stands there for a while.
class StickingBlade : public OverridableBehaviour1 {
public:
    void Fields(FieldVisitor& field) override;

    void UpdateMe1() override;

protected:
    void OnEnable() override { Register(); }
    void OnDisable() override;

    /// One that meets no ground goes back to the pool in the end.
    void StartFlight();
    /// One frame of the flight.
    virtual void Fly() = 0;
    /// When it has stood for `durationTarget`.
    virtual void Withdraw();

    float speedMove = 10;
    float durationTarget = 1;

private:
    void OnTriggerEnter(Collider& other) override;

    Ref<Node> posYSpawnEffect;
    RoutineHandle flight;
};

}  // namespace korvel
