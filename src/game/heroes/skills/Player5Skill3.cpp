/*
 * Sends the blade out with a relative tween and later hands it to FollowTarget2D for the way back.
 * Move and ReturnTo do not wait for each other, so the caller matches afterSeconds to timeMove.
 */
#include "game/heroes/skills/Player5Skill3.h"

#include "engine/animation/Tween.h"
#include "game/battle/projectiles/FollowTarget2D.h"
#include "game/core/services/ObjectPool.h"

namespace korvel {

REGISTER_COMPONENT(Player5Skill3);

std::string Player5Skill3::Problem() const {
    return node().Get<FollowTarget2D>() ? "" : "its node has no FollowTarget2D";
}

void Player5Skill3::Move(int sign, float angle, float timeMove, float distance) {
    const Vec2 step = Direction(angle) * Vec2(sign, 1) * distance;
    Tween::Move(node(), step, timeMove).Relative().Easing(Ease::linear);
}

void Player5Skill3::ReturnTo(Node& thrower, float afterSeconds) {
    Run(Return(thrower, afterSeconds));
}

Routine Player5Skill3::Return(LifeRef<Node> thrower, float afterSeconds) {
    co_await Seconds(afterSeconds);
    // The thrower can disappear during the wait, hence the test. The routine then idles for as
    // long as the thrower exists, and recycles the blade once it is gone.
    if (thrower) node().Get<FollowTarget2D>()->StartFollow(*thrower);
    while (thrower) co_await NextFrame();
    ObjectPool::Recycle(node());
}

}  // namespace korvel
