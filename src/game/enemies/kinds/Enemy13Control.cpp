/*
 * Turns the attack clip's events into a dive and a climb: the first stores the starting point, the
 * last returns to it.
 */
#include "engine/animation/Tween.h"
#include "game/core/sound/SoundManager.h"
#include "game/enemies/FlyingEnemy.h"

namespace korvel {

/// The swooper: dives to the hero's height and climbs back. Its clip switches its hit box.
class Enemy13Control : public FlyingEnemy {
public:
    Enemy13Control() : FlyingEnemy(TypeClip::enemy13Idle, {100, 0}) {}

private:
    static constexpr float swoopReach = 1.2f;
    static constexpr float swoopSeconds = 0.25f;
    static constexpr float climbSeconds = 0.3f;

    void OnMoveEvent(const std::string& clip) override {
        if (clip != aniAtt) return;
        // Must be stored before the dive moves the node, or the climb would have no height to
        // return to.
        posOld = node().WorldPosition();
        // Only the height follows the hero; the forward reach is fixed. From (0, 3), with
        // Forward() at 1 and the hero at height 0, the dive ends at (1.2, 0).
        Tween::Move(node(), {swoopReach * static_cast<float>(Forward()), ToHero().y}, swoopSeconds)
            .Relative();
    }

    void OnStrike(const std::string& /*clip*/) override {
        SoundManager::PlayClip(typeClipAtk);
        timeAttack.Restart();
    }

    void OnMoveEndEvent(const std::string& clip) override {
        FlyingEnemy::OnMoveEndEvent(clip);
        Tween::Move(node(), posOld, climbSeconds);
    }

    void OnDeathClipEnd(const std::string& clip) override {
        if (clip == aniDie) SoundManager::PlayClip(TypeClip::enemy13Die);
        FlyingEnemy::OnDeathClipEnd(clip);
    }

    Vec2 posOld{0};
};

REGISTER_COMPONENT(Enemy13Control);

}  // namespace korvel
