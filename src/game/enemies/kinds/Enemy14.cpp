/*
 * Each strike restarts the attack cool-down and sends one pooled bomb along a timed path, which
 * ends with its return to the pool.
 */
#include "engine/animation/Tween.h"
#include "game/battle/hero/PlayerControl.h"
#include "game/core/sound/SoundManager.h"
#include "game/enemies/FlyingEnemy.h"

namespace korvel {

/// The bomber: throws from the air at where the hero stands.
class Enemy14 : public FlyingEnemy {
public:
    Enemy14() : FlyingEnemy(TypeClip::enemy14Idle, {150, 200}) {}

    void Fields(FieldVisitor& field) override {
        FlyingEnemy::Fields(field);
        field("prefabAtk1", prefabAtk1);
        field("posCallAtk1", posCallAtk1);
    }

private:
    static constexpr float flightSeconds = 0.6f;

    void OnStrike(const std::string& /*clip*/) override {
        SoundManager::PlayClip(TypeClip::enemy14Atk);
        timeAttack.Restart();
        Node& bomb = Launch(prefabAtk1, posCallAtk1->WorldPosition());
        // The aim is taken at the throw, so a hero who moves during the 0.6 seconds of flight is
        // not followed. Flight time is the same at any range, so farther throws travel faster.
        Tween::Move(bomb, Hero().node().WorldPosition(), flightSeconds).OnComplete([&bomb] {
            ObjectPool::Recycle(bomb);
        });
    }

    Template prefabAtk1;
    Ref<Node> posCallAtk1;
};

REGISTER_COMPONENT(Enemy14);

}  // namespace korvel
