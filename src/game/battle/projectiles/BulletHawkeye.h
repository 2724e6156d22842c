#pragma once

#include "game/battle/projectiles/BulletPlayer.h"

namespace korvel {

/// A hero's projectile that leaves a short-lived area of harm at the first enemy that it meets.
class BulletHawkeye : public BulletPlayer {
public:
    void Fields(FieldVisitor& field) override;
    std::string Problem() const override;

private:
    void OnTriggerEnter(Collider& other) override;

    Template effectArea;
};

}  // namespace korvel
