/*
 * Fires a rocket from the place and angle of each child, in the attacker's name, mirrored if the
 * group is flipped.
 */
#include "game/heroes/skills/Player3Skill5.h"

#include "game/battle/damage/LaunchAttack.h"
#include "game/battle/projectiles/BulletControl.h"

namespace korvel {

REGISTER_COMPONENT(Player3Skill5);

void Player3Skill5::Move(BaseCharacterController& attacker, const Template& rocket) {
    constexpr float distance = 8;
    const bool flipped = node().flipped;
    for (const Node* marker : node().Children()) {
        const Rotation rotation{marker->angle, flipped};
        auto& shot =
            LaunchAttack<BulletControl>(&attacker, rocket, marker->WorldPosition(), rotation);
        // Each shot recycles itself when its flight ends, so nothing here has to outlive the group
        // destroyed below.
        shot.Move(flipped ? -1 : 1, marker->angle, distance, [&shot] { shot.Recycle(); });
    }
    node().Destroy();
}

}  // namespace korvel
