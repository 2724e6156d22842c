/*
 * Keeps the footer's height and derives the shown area from it.
 */
#include "engine/render/Footer.h"

#include "engine/base/RunLocal.h"
#include "engine/render/Canvas.h"

namespace korvel::Footer {
namespace {

RunLocal<float> current;

}  // namespace

float Height() {
    return *current;
}

void SetHeight(float height) {
    *current = height;
}

// A height of 72 gives 1408 by 792, centred 36 lower.
Rect ShownArea() {
    return Rect::Around({0, -Height() / 2}, canvasSize * (1 + Height() / canvasSize.y));
}

}  // namespace korvel::Footer
