/*
 * Attaches itself to the hero on contact, then returns to the pool after timeDestroy seconds.
 * isTrigger lets one contact count for each use, and the timer starts with that contact.
 */
#include "engine/physics/Collider.h"
#include "game/battle/hero/PlayerControl.h"
#include "game/core/Config.h"
#include "game/core/services/ObjectPool.h"
#include "game/core/toolbox/Delays.h"

namespace korvel {

/// An effect that clings to the first hero whom it touches, for a while.
class Boss2EffectAtk1 : public Component {
public:
    void Fields(FieldVisitor& field) override { field("timeDestroy", timeDestroy); }

private:
    // A pooled effect must be able to cling again when it is reused.
    void OnDisable() override { isTrigger = false; }

    void OnTriggerEnter(Collider& other) override {
        auto* hero = other.node().Get<PlayerControl>();
        if (isTrigger || other.node().tag != Config::TAG_PLAYER || !hero) return;
        isTrigger = true;
        Extension::StartDelayMethod(*this, timeDestroy, [this] { ObjectPool::Recycle(node()); });
        node().SetParent(hero->posFollow.get());
        // Set after the new parent, so that zero means the follow point itself.
        node().position = Vec2(0);
    }

    float timeDestroy = 5;
    bool isTrigger = false;
};

REGISTER_COMPONENT(Boss2EffectAtk1);

}  // namespace korvel
