#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "bake/pictures/Drawing.h"

namespace korvel::bake {

/// One picture to be taken from a drawing. Its measures are in the root's coordinates.
struct Cutout {
    std::string name;
    /// What it shows, in document order.
    std::vector<pugi::xml_node> shapes;
    Rect frame;
    Vec2 origin{0};
    std::optional<std::array<float, 4>> slice;
    /// The frame's size in pixels.
    int width = 0;
    int height = 0;
    bool needsSilhouette = false;
};

/// What the data attributes of a picture's group, or of the root, ask for.
Cutout ReadCutout(const Drawing& drawing, pugi::xml_node element);

/// The pictures of a sheet; none for any other drawing.
std::vector<Cutout> ReadSheet(const Drawing& drawing);

}  // namespace korvel::bake
