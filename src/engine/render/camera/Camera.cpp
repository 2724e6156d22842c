/*
 * Works out which rectangle of the world a field of view shows at a fixed distance, and maps
 * points between world and canvas through it. The static functions use the main camera, or the
 * default view when there is none. `HalfHeight` knows only the field of view; `ViewSize` adds
 * `widening`, and `VisibleRect` adds `shake`.
 */
#include "engine/render/camera/Camera.h"

#include "engine/base/RunLocal.h"
#include "engine/render/Canvas.h"

namespace korvel {
namespace {

constexpr float distance = 10;

RunLocal<Ref<Camera>> mainCamera;

float HalfHeightAt(float fieldOfView) {
    // The default 43 degrees give 10 * tan(21.5°), about 3.94 units.
    return distance * std::tan(Radians(fieldOfView / 2));
}

Vec2 SizeAt(float halfHeight) {
    return canvasSize * (2 * halfHeight / canvasSize.y);
}

}  // namespace

REGISTER_COMPONENT(Camera);

Camera* Camera::Main() {
    return mainCamera->get();
}

Rect Camera::View() {
    if (Main()) return Main()->VisibleRect();
    return Rect::Around(Vec2(0), SizeAt(HalfHeightAt(defaultFieldOfView)));
}

Vec2 Camera::WorldToCanvas(Vec2 point) {
    const Rect view = View();
    return (point - view.Center()) * canvasSize / view.Size();
}

Vec2 Camera::CanvasToWorld(Vec2 point) {
    const Rect view = View();
    return view.Center() + point * view.Size() / canvasSize;
}

void Camera::Fields(FieldVisitor& field) {
    field("fieldOfView", fieldOfView);
    field("background", background);
}

void Camera::OnEnable() {
    *mainCamera = this;
}

float Camera::HalfHeight() const {
    return HalfHeightAt(fieldOfView);
}

void Camera::SetHalfHeight(float halfHeight) {
    constexpr float smallest = 0.01f;
    // Undoes `HalfHeightAt`. The lower limit keeps the view from shrinking to nothing, as
    // `WorldToCanvas` divides by its size.
    fieldOfView = 2 * Degrees(std::atan(std::max(halfHeight, smallest) / distance));
}

Vec2 Camera::ViewSize() const {
    return SizeAt(HalfHeight() * widening);
}

Rect Camera::VisibleRect() const {
    return Rect::Around(node().WorldPosition() + shake, ViewSize());
}

}  // namespace korvel
