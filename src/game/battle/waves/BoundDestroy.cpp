#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/battle/enemy/EnemyControl.h"
#include "game/battle/hero/PlayerControl.h"
#include "game/battle/hub/GameManager.h"
#include "game/battle/waves/SpawnManager.h"
#include "game/core/services/ObjectPool.h"

namespace korvel {

/// The end of the world. Whatever loose thing enters its trigger goes back to the pool, an enemy
/// counting as dead; a hero is put back on the field.
class BoundDestroy : public Component {
private:
    void OnTriggerEnter(Collider& other) override {
        Node& stray = other.node();
        if (stray.Parent() || !stray.IsActive()) return;
        if (PlayerControl* hero = stray.Get<PlayerControl>()) return PutBack(*hero);
        if (EnemyControl* enemy = stray.Get<EnemyControl>()) enemy->PostEvent();
        ObjectPool::Recycle(stray);
    }

    static void PutBack(PlayerControl& hero) {
        hero.node().position = GameManager::Ins->spawnManager->GetPosFround();
        hero.rib->SetVelocity(Vec2(0));
    }
};

REGISTER_COMPONENT(BoundDestroy);

}  // namespace korvel
