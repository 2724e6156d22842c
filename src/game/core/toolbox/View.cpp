/*
 * Relates the world to what the main camera shows at the moment of the call. Nothing is cached, so
 * a result is out of date once the camera moves.
 */
#include "game/core/toolbox/View.h"

#include "engine/physics/Physics.h"
#include "engine/render/Canvas.h"
#include "engine/render/camera/Camera.h"

namespace korvel {

Vec2 MyUtils::GetPosScreen() {
    return Camera::View().max;
}

std::vector<Node*> MyUtils::GetAllColliderInCamera(const std::vector<std::string>& tags) {
    const Rect view = Camera::View();
    std::vector<Node*> found;
    // The tag is read from the collider's parent, so a collider on a node without a parent is
    // passed over.
    for (const Collider* collider : Physics::OverlapAll(Shape::Box(view.Center(), view.Size()))) {
        Node* parent = collider->node().Parent();
        if (parent && std::ranges::count(tags, parent->tag) > 0) found.push_back(parent);
    }
    return found;
}

void MyUtils::ConvertWorldToUI(Node& rectangle, Vec2 worldPoint) {
    // The division gives an offset from the centre as a share of the canvas, and the half moves it
    // into anchor terms: mid-screen is 0.5.
    rectangle.anchor = Camera::WorldToCanvas(worldPoint) / canvasSize + 0.5f;
}

void MyUtils::MoveToUI(Node& rectangle, Vec2 worldPoint) {
    rectangle.position = Camera::WorldToCanvas(worldPoint);
}

void MyUtils::MoveToUI(Node& rectangle, const Node& worldObject) {
    MoveToUI(rectangle, worldObject.WorldPosition());
}

Rect CameraUtils::Limits(Vec2 mapSize) {
    // A view 20 wide on a map 100 wide leaves the camera 40 to either side.
    const Vec2 reach = (mapSize - Camera::View().Size()) / 2.0f;
    return {-reach, reach};
}

void CameraUtils::GetSize() {
    const Rect limits = Limits();
    Log::Info("x Max={} x Min={} y Max={} y Min={}", limits.max.x, limits.min.x, limits.max.y,
              limits.min.y);
}

}  // namespace korvel
