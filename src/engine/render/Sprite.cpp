/*
 * Draws one picture, mirrored or partly filled if asked.
 */
#include "engine/render/Sprite.h"

namespace korvel {

REGISTER_COMPONENT(Sprite);

void Sprite::Fields(FieldVisitor& field) {
    Graphic::Fields(field);
    field("image", image);
    field("flipX", flipX);
    field("fill", fill);
    field("fillFrom", fillFrom);
    look.Fields(field);
}

void Sprite::Draw(Painter& painter) {
    if (fill <= 0) return;
    const Affine place = Affine::Of(Vec2(0), 0, Vec2(flipX ? -1 : 1, 1) * painter.Unit());
    // The part is cut from the unflipped frame and then placed, so `flipX` also mirrors the side
    // that it fills from.
    if (fill < 1) painter.PushClip(place.Bounds(FilledPart(image.Frame(), fillFrom, fill)));
    DrawWithLook(painter, image, place, {color, blend}, look, place.Bounds(image.Ink()));
    if (fill < 1) painter.PopClip();
}

}  // namespace korvel
