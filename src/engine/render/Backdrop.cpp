/*
 * Slides a picture's node sideways as the main camera moves, and paints the picture once or in a
 * row of tiles. LateUpdate advances the drift and calls Follow, which also runs whenever the
 * camera reports a move, so a camera that moves later in the frame does not leave the layer
 * behind. Draw works in the node's space and relies on Follow having placed the node.
 */
#include "engine/render/Backdrop.h"

#include "engine/base/Time.h"
#include "engine/render/camera/Camera.h"

namespace korvel {

REGISTER_COMPONENT(Backdrop);

void Backdrop::Fields(FieldVisitor& field) {
    Graphic::Fields(field);
    field("image", image);
    field("parallax", parallax);
    field("tile", tile);
    field("drift", drift);
}

void Backdrop::LateUpdate() {
    if (drifting) drifted += drift * Time::Delta();
    // The camera's rig may have its turn after this.
    if (camera != Camera::Main()) {
        if (camera) camera->moved.Disconnect(*this);
        camera = Camera::Main();
        if (camera) camera->moved.Connect(*this, [this] { Follow(); });
    }
    Follow();
}

void Backdrop::Follow() {
    if (!IsLive()) return;
    Vec2 center = Camera::View().Center();
    if (const Node* parent = node().Parent())
        center = parent->WorldTransform().Inverse().Point(center);
    // Unless something else has moved the node, rounding must not make its own x creep.
    if (node().position.x != placedX) ownX += node().position.x - placedX;
    // With ownX 10, parallax 0.25 and the centre at 100, x becomes 10 + 75 = 85. If something then
    // moves the node to 90, the next call raises ownX to 15.
    placedX = ownX + center.x * (1 - parallax) + static_cast<float>(drifted);
    node().position.x = placedX;
}

void Backdrop::Draw(Painter& painter) {
    const float unit = painter.Unit();
    const auto drawAt = [&](float x) {
        painter.Draw(image, Affine::Of({x, 0}, 0, Vec2(unit)), {color, blend});
    };
    const Rect frame = image.Frame();
    if (!tile || frame.IsEmpty()) return drawAt(0);

    const float width = frame.Size().x * unit;
    const Rect visible = painter.Visible();
    const auto tileAt = [&](float x) {
        return static_cast<int>(std::floor((x - frame.min.x * unit) / width));
    };
    for (int i = tileAt(visible.min.x); i <= tileAt(visible.max.x); ++i)
        drawAt(static_cast<float>(i) * width);
}

}  // namespace korvel
