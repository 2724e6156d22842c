#pragma once

#include "engine/base/Math.h"
#include "engine/base/NamedEnum.h"

namespace korvel {

NAMED_ENUM(FillFrom, left, right, bottom, top);

/// The share of a rectangle that a bar covers, counted from one side.
inline Rect FilledPart(Rect rect, FillFrom from, float fill) {
    const Vec2 empty = rect.Size() * (1 - fill);
    switch (from) {
        case FillFrom::left: rect.max.x -= empty.x; break;
        case FillFrom::right: rect.min.x += empty.x; break;
        case FillFrom::bottom: rect.max.y -= empty.y; break;
        case FillFrom::top: rect.min.y += empty.y; break;
    }
    return rect;
}

}  // namespace korvel
