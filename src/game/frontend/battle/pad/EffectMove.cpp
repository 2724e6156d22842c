/*
 * Turns the distance travelled along a rectangle's edge into an offset from the corner where the
 * node was created.
 */
#include "game/frontend/battle/pad/EffectMove.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Time.h"

namespace korvel {

REGISTER_COMPONENT(EffectMove);

void EffectMove::Fields(FieldVisitor& field) {
    field("x", x);
    field("y", y);
    field("speedMove", speedMove);
}

void EffectMove::Update() {
    travelled = std::fmod(travelled + speedMove * Time::Delta(), 2 * (x + y));
    const auto along = [this](float start, float length) {
        return std::clamp(travelled - start, 0.0f, length);
    };
    // The later edges undo the earlier ones: with x 153 and y 46, 200 travelled gives right 153 -
    // 1 = 152 and down 46.
    const float right = along(0, x) - along(x + y, x);
    const float down = along(x, y) - along(2 * x + y, y);
    node().position = corner + Vec2(right, -down);
}

}  // namespace korvel
