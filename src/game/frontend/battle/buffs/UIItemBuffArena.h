#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace korvel {

class BuffTimer;
class PlayerControl;

/// The arena's pickups, which either hero may collect. The player's rank strengthens them for both.
class UIItemBuffArena : public Component {
public:
    void Fields(FieldVisitor& field) override;
    std::string Problem() const override;

    void StartBuffDamage(PlayerControl& collector);
    void StartBuffShield(PlayerControl& collector);
    void StartBuffSpeed(PlayerControl& collector);
    void StartBuffHp(PlayerControl& collector);
    void StartBuffCooldown(PlayerControl& collector);

private:
    // The player's timer, then the opponent's.
    std::vector<Ref<BuffTimer>> damage;
    std::vector<Ref<BuffTimer>> shield;
    std::vector<Ref<BuffTimer>> speed;
    float seconds = 10;
    float healShare = 0.15f;
};

}  // namespace korvel
