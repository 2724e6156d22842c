#pragma once

#include "engine/scene/Component.h"

namespace korvel {

class BuffTimer;
class PlayerControl;

/// The pickups of the campaign and of survival.
class UIItemBuff : public Component {
public:
    void Fields(FieldVisitor& field) override;

    void StartBuffHp(PlayerControl& hero);
    void StartBuffDamage(PlayerControl& hero);
    void StartBuffShield(PlayerControl& hero);

private:
    Ref<BuffTimer> damage;
    Ref<BuffTimer> shield;
    float seconds = 8;
    float healShare = 0.35f;
};

}  // namespace korvel
