#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"

/// What the main camera shows.
namespace korvel::MyUtils {

/// The screen's top right corner in the world.
Vec2 GetPosScreen();
/// The parent of each collider in view, if it bears one of the tags. It may appear more than once.
std::vector<Node*> GetAllColliderInCamera(const std::vector<std::string>& tags);

/// Anchors an interface node where a point of the world appears.
void ConvertWorldToUI(Node& rectangle, Vec2 worldPoint);
/// Positions it there instead; its anchor should be the centre of the screen.
void MoveToUI(Node& rectangle, Vec2 worldPoint);
void MoveToUI(Node& rectangle, const Node& worldObject);

}  // namespace korvel::MyUtils

namespace korvel::CameraUtils {

/// Where the camera may be without showing anything beyond a map that is centred on the origin.
Rect Limits(Vec2 mapSize = {100, 100});
/// Logs those limits.
void GetSize();

}  // namespace korvel::CameraUtils
