#include "engine/physics/Collider.h"
#include "game/battle/hero/PlayerControl.h"
#include "game/core/Config.h"
#include "game/core/services/ObjectPool.h"
#include "game/enemies/bosses/Boss5Skill.h"

namespace korvel {

/// The tip of the silk. If the first thing that it touches is a hero, that one is webbed.
class Boss5Trigger : public Component {
public:
    void Fields(FieldVisitor& field) override { field("catchPlayer", catchPlayer); }

private:
    static constexpr float catchSeconds = 1.5f;

    void OnEnable() override { isTrigger = false; }

    void OnTriggerEnter(Collider& other) override {
        if (std::exchange(isTrigger, true) || other.node().tag != Config::TAG_PLAYER) return;
        auto* hero = other.node().Get<PlayerControl>();
        if (!hero || hero->isCatching) return;
        hero->Catch(catchSeconds);
        ObjectPool::Spawn<Boss5Skill>(catchPlayer, hero->node().WorldPosition()).CatchPlayer();
    }

    Template catchPlayer;
    bool isTrigger = false;
};

REGISTER_COMPONENT(Boss5Trigger);

}  // namespace korvel
