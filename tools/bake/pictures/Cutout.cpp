/*
 * Turns the data attributes of an SVG root or group into a Cutout: a name, a frame, an origin and
 * the size in pixels to draw it at. ReadSheet runs ReadCutout once for each framed group below the
 * root. Values that do not fit end in Drawing::Fail, which throws, so a Cutout that is returned
 * has passed the checks here.
 */
#include "bake/pictures/Cutout.h"

#include <fmt/core.h>

#include "bake/pictures/Atlas.h"

namespace korvel::bake {
namespace {

// A group without a resolution of its own takes the root's, which is 1 if the root has none.
float ReadResolution(const Drawing& drawing, pugi::xml_node element) {
    if (!element.attribute("data-resolution")) element = drawing.Root();
    const float resolution =
        drawing.Numbers<1>(element, "data-resolution").value_or(std::array{1.0f})[0];
    if (resolution <= 0) drawing.Fail(element, "data-resolution", "must be above 0");
    return resolution;
}

std::optional<std::array<float, 4>> ReadSlice(const Drawing& drawing, pugi::xml_node element,
                                              Vec2 size) {
    const auto slice = drawing.Numbers<4>(element, "data-slice");
    if (!slice) return std::nullopt;
    const auto [left, top, right, bottom] = *slice;
    if (std::ranges::min(*slice) < 0 || left + right > size.x || top + bottom > size.y)
        drawing.Fail(element, "data-slice", "the borders do not fit in the frame");
    return slice;
}

// A very thin frame still gets a pixel: 0.3 rounds to 0 and comes out as 1.
int WholePixels(float length) {
    return std::max(1, static_cast<int>(std::lround(length)));
}

}  // namespace

Cutout ReadCutout(const Drawing& drawing, pugi::xml_node element) {
    Cutout cutout{.name = drawing.Name(), .shapes = {element}};
    if (element != drawing.Root())
        cutout.name += fmt::format("/{}", element.attribute("id").value());
    cutout.frame = drawing.Box(element, "data-frame").value_or(drawing.ViewBox());
    // Read after the frame, whose centre is the default.
    cutout.origin = drawing.Point(element, "data-origin").value_or(cutout.frame.Center());
    cutout.slice = ReadSlice(drawing, element, cutout.frame.Size());

    const Vec2 pixels = cutout.frame.Size() * sharpPixelsPerUnit * ReadResolution(drawing, element);
    // Tested as floats, before the rounding to int, which a huge size would overflow.
    if (std::max(pixels.x, pixels.y) > maxPictureSide) {
        drawing.Fail(element, "data-resolution",
                     fmt::format("{:.0f} by {:.0f} pixels is too large; a side may have {}",
                                 pixels.x, pixels.y, maxPictureSide));
    }
    cutout.width = WholePixels(pixels.x);
    cutout.height = WholePixels(pixels.y);
    return cutout;
}

std::vector<Cutout> ReadSheet(const Drawing& drawing) {
    std::vector<Cutout> cutouts;
    for (const pugi::xml_node group : drawing.ElementsWith("data-frame")) {
        if (group != drawing.Root()) cutouts.push_back(ReadCutout(drawing, group));
    }
    return cutouts;
}

}  // namespace korvel::bake
