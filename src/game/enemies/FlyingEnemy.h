#pragma once

#include "game/enemies/EnemyCloseFight.h"

namespace korvel {

/// An enemy that attacks from the air, calls as it flies, and drops when it dies.
class FlyingEnemy : public EnemyCloseFight {
public:
    void Fields(FieldVisitor& field) override;
    std::string Problem() const override;

protected:
    FlyingEnemy(TypeClip idleSound, Vec2 deathPush) : idleSound(idleSound), deathPush(deathPush) {}

    void State_Start(const std::string& clip) override;
    void OnStrikeEnd(const std::string& /*clip*/) override {}
    void OnMoveEvent(const std::string& /*clip*/) override {}
    void OnDeathClipEnd(const std::string& clip) override;

private:
    Routine Drop();

    TypeClip idleSound;
    /// The force on its corpse: backwards, one to five times x, and upwards.
    Vec2 deathPush;
    /// Falling, and then lying.
    std::string aniDie11;
    std::string aniDie12;
};

}  // namespace korvel
