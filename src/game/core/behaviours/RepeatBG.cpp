/*
 * Scrolls by keeping a single `offset`, which `Update` advances while playing and `Draw` turns
 * into two copies of the picture, clipped to the area.
 */
#include "game/core/behaviours/RepeatBG.h"

#include "engine/base/Time.h"

namespace korvel {

REGISTER_COMPONENT(RepeatBG);

void RepeatBG::Fields(FieldVisitor& field) {
    Graphic::Fields(field);
    field("image", image);
    field("isHor", isHor);
    field("timeMove", timeMove);
    field("sign", sign);
    field("isAutoPlay", playing);
}

std::string RepeatBG::Problem() const {
    return timeMove > 0 ? "" : "timeMove must be above 0";
}

void RepeatBG::Update() {
    if (!playing) return;
    offset += sign * 0.1f * Time::Delta() / timeMove;
    // Subtracting the floor wraps in both directions: 1.02 becomes 0.02, and -0.02 becomes 0.98.
    offset -= std::floor(offset);
}

void RepeatBG::Draw(Painter& painter) {
    Rect area = node().LocalRect();
    if (area.Size() == Vec2(0))
        area = {image.Frame().min * painter.Unit(), image.Frame().max * painter.Unit()};
    const Vec2 length = area.Size() * (isHor ? Vec2(1, 0) : Vec2(0, 1));

    painter.PushClip(area);
    // The copies lie one length apart, so together they cover the area: at an offset of 0.25 they
    // start at -0.75 and 0.25.
    for (const Vec2 shift : {length * (offset - 1), length * offset})
        painter.Fill(image, {area.min + shift, area.max + shift}, {color, blend});
    painter.PopClip();
}

}  // namespace korvel
