#pragma once

#include "engine/scene/Component.h"
#include "game/core/BattleTypes.h"

namespace korvel {

class PlayerControl;
class Rigidbody;

/// A coin or a buff on the field. Half a second after its throw a hero's sensor can collect it;
/// left lying, it goes back to the pool.
class CoinInGame : public Component {
public:
    void Fields(FieldVisitor& field) override;
    std::string Problem() const override;

    /// Out of an enemy, up and to either side.
    void ThrowCoin();
    /// Out of the sky, turning.
    void ThrowItem();
    /// Collects it, if it can be collected yet.
    void GetCoin(PlayerControl& collector);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override { OnTriggerStay(other); }
    void OnTriggerStay(Collider& other) override;

    Routine Lie();
    void SetCollectable(bool collectable);
    void Reward(PlayerControl& collector) const;

    TypeItemDrop itemDrop = TypeItemDrop::coin;
    /// Seconds from the throw until it is gone.
    float timeDestroy = 6;
    /// Glows while it can be collected.
    Ref<Node> eff;

    Ref<Rigidbody> rib;
    bool isCollectable = false;
};

}  // namespace korvel
