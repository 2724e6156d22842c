#pragma once

#include "engine/base/Math.h"
#include "engine/base/NamedEnum.h"

namespace korvel {

NAMED_ENUM(Align, left, center, right);
NAMED_ENUM(VerticalAlign, bottom, middle, top);

/// The same as fractions of a rectangle, like a node's anchor.
inline Vec2 FractionsOf(Align across, VerticalAlign up) {
    return Vec2(static_cast<int>(across), static_cast<int>(up)) / 2.0f;
}

}  // namespace korvel
