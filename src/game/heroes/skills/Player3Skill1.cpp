/*
 * Turns a group of child projectiles into independent ones, each flying along the angle it had in
 * the group and recycling itself at the end.
 */
#include "game/heroes/skills/Player3Skill1.h"

#include "game/battle/projectiles/BulletControl.h"

namespace korvel {

REGISTER_COMPONENT(Player3Skill1);

std::string Player3Skill1::Problem() const {
    const auto flies = [](const Node* child) { return child->Get<BulletControl>() != nullptr; };
    return std::ranges::all_of(node().Children(), flies) ? "" : "every child must be a projectile";
}

void Player3Skill1::Move() {
    const int sign = node().flipped ? -1 : 1;
    // Walks a copy, because detaching a child changes the group's own list during the loop.
    for (Node* child : std::vector(node().Children())) {
        const float angle = child->angle;
        BulletControl& arrow = *child->Get<BulletControl>();
        child->SetParentInPlace(nullptr);
        arrow.Move(sign, angle, offsetMove, [&arrow] { arrow.Recycle(); });
    }
    node().Destroy();
}

}  // namespace korvel
