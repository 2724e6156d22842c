/*
 * Renders one cutout of an SVG drawing to pixels. Isolate builds a new SVG text with only the
 * cutout's shapes in it, Draw hands that text to librsvg on a cairo surface, and ReadPixels copies
 * the wanted box out as a Bitmap. The surface is larger than the cutout by a margin on every side,
 * which is drawn for the sake of filters and then left behind.
 */
#include "bake/pictures/Rasterize.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include <memory>
#include <set>
#include <sstream>

#include "bake/pictures/Ink.h"
#include "engine/base/Strings.h"

namespace korvel::bake {
namespace {

// In pixels for each side. It bounds the surface however far a filter reaches.
constexpr int maxMargin = 192;

// Ties a C object to the function that frees it. A null object is fine, since unique_ptr then
// never calls the release.
template <class T, class Release>
std::unique_ptr<T, Release> Own(T* object, Release release) {
    return {object, release};
}

// Reuses an attribute that is there, because appending would leave the element with two of the
// same name.
pugi::xml_attribute Attribute(pugi::xml_node element, const char* name) {
    return element.attribute(name) ? element.attribute(name) : element.append_attribute(name);
}

// Maps the view onto the place exactly. Without "none" the aspect ratio would be kept and the view
// centred, and without "visible" whatever lies outside the place would be clipped, the margin
// included.
void SetViewport(pugi::xml_node svg, const Rect& place, const Rect& view) {
    Attribute(svg, "x") = place.min.x;
    Attribute(svg, "y") = place.min.y;
    Attribute(svg, "width") = place.Size().x;
    Attribute(svg, "height") = place.Size().y;
    Attribute(svg, "viewBox") =
        fmt::format("{} {} {} {}", view.min.x, view.min.y, view.Size().x, view.Size().y).c_str();
    Attribute(svg, "preserveAspectRatio") = "none";
    Attribute(svg, "overflow") = "visible";
}

/// Copies shapes inside empty copies of the groups around them, whose styles they inherit.
class ShapeCopier {
public:
    explicit ShapeCopier(const std::vector<pugi::xml_node>& list)
        : shapes(list.begin(), list.end()) {
        // Every ancestor is noted up to the document itself, so Copy can tell at once which
        // branches lead to a shape.
        for (const pugi::xml_node shape : shapes) {
            for (pugi::xml_node up = shape.parent(); up; up = up.parent()) groups.insert(up);
        }
    }

    // Walks down from the root in document order, so the shapes keep their stacking. A shape is
    // copied with all that is in it, a group around a shape is rebuilt with its attributes, and
    // anything else yields an empty node and is dropped.
    pugi::xml_node Copy(pugi::xml_node from, pugi::xml_node parent) const {
        if (shapes.contains(from)) return parent.append_copy(from);
        if (!groups.contains(from)) return {};
        pugi::xml_node group = parent.append_child(from.name());
        for (const pugi::xml_attribute attribute : from.attributes()) group.append_copy(attribute);
        // A hidden bone may be switched off in the drawing too.
        if (from.attribute("data-hidden")) group.remove_attribute("display");
        for (const pugi::xml_node child : from.children()) Copy(child, group);
        return group;
    }

private:
    std::set<pugi::xml_node> shapes;
    std::set<pugi::xml_node> groups;
};

/// A document that shows only the cutout's shapes. The whole drawing comes first as definitions,
/// so that every reference finds what it meant.
std::string Isolate(const Drawing& drawing, const Cutout& cutout, const Rect& view, Vec2 pixels) {
    pugi::xml_document document;
    pugi::xml_node svg = document.append_child("svg");
    Attribute(svg, "xmlns") = "http://www.w3.org/2000/svg";
    SetViewport(svg, {Vec2(0), pixels}, view);
    svg.append_child("defs").append_copy(drawing.Root());
    const pugi::xml_node root = ShapeCopier(cutout.shapes).Copy(drawing.Root(), svg);
    // The copied root still has the drawing's own size and position. Placing its view box onto
    // itself makes its units equal those of the outer element, so that only the outer view decides
    // the scale.
    SetViewport(root, drawing.ViewBox(), drawing.ViewBox());

    std::ostringstream text;
    document.save(text, "", pugi::format_raw);
    return text.str();
}

/// The reason when it fails.
std::optional<std::string> Draw(const std::string& svg, cairo_surface_t* surface) {
    GError* error = nullptr;
    const auto* bytes = reinterpret_cast<const guint8*>(svg.data());
    // If this fails the render is skipped, so the one error pointer is never set twice.
    const auto handle = Own(rsvg_handle_new_from_data(bytes, svg.size(), &error), g_object_unref);
    const auto context = Own(cairo_create(surface), cairo_destroy);
    const RsvgRectangle viewport{0, 0, static_cast<double>(cairo_image_surface_get_width(surface)),
                                 static_cast<double>(cairo_image_surface_get_height(surface))};
    if (handle && rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error))
        return std::nullopt;
    // The error is freed at the end of this statement, after its message has been copied into the
    // string.
    return std::string(Trim(Own(error, g_error_free)->message));
}

Bitmap ReadPixels(cairo_surface_t* surface, const PixelBox& box) {
    // Cairo may still hold drawing back, so it must be flushed before the memory is read directly.
    cairo_surface_flush(surface);
    const auto* words = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface));
    // The stride is in bytes and may include padding, so it cannot be replaced by the width.
    const int wordsPerRow = cairo_image_surface_get_stride(surface) / 4;
    Bitmap bitmap(box.width, box.height);
    for (int y = 0; y < box.height; ++y) {
        for (int x = 0; x < box.width; ++x) {
            // Cairo keeps a pixel as one native word with alpha on top, so shifts work in any byte
            // order. The word 0x80400000 becomes red 0x40 and alpha 0x80. Colours stay multiplied
            // by their alpha.
            const uint32_t argb = words[(box.y + y) * wordsPerRow + box.x + x];
            bitmap.At(x, y) = {static_cast<uint8_t>(argb >> 16), static_cast<uint8_t>(argb >> 8),
                               static_cast<uint8_t>(argb), static_cast<uint8_t>(argb >> 24)};
        }
    }
    return bitmap;
}

}  // namespace

Bitmap Rasterize(const Drawing& drawing, const Cutout& cutout) {
    // A blur needs what lies just outside the frame, or it would fade towards the edges.
    const Vec2 scale = Vec2(cutout.width, cutout.height) / cutout.frame.Size();
    const int margin = std::min(static_cast<int>(drawing.FilterReach() * scale.x), maxMargin);
    // Worked back from the whole-pixel margin, not from the reach, so that the frame's corner
    // lands exactly on a pixel. A reach of 12.7 at scale 2 gives a margin of 25 and 12.5 units
    // beyond.
    const Vec2 beyond = static_cast<float>(margin) / scale;
    const Rect view{cutout.frame.min - beyond, cutout.frame.max + beyond};
    const int width = cutout.width + 2 * margin;
    const int height = cutout.height + 2 * margin;

    const auto surface =
        Own(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy);
    if (const auto failure =
            Draw(Isolate(drawing, cutout, view, Vec2(width, height)), surface.get()))
        drawing.Fail(cutout.shapes.front(), "SVG", *failure);
    return ReadPixels(surface.get(), {margin, margin, cutout.width, cutout.height});
}

}  // namespace korvel::bake
