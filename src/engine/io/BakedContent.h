#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/base/Fields.h"

// The records that the bake writes and the engine reads. Lengths are drawing units with y down,
// except where they are said to be pixels.

namespace korvel {

struct BakedPicture {
    void Fields(FieldVisitor& field) {
        field("name", name);
        field("page", page);
        field("pixels", pixels);
        field("size", size);
        field("origin", origin);
        field("ink", ink);
        field("slice", slice);
        field("opaque", opaque);
        field("strips", strips);
        field("corners", corners);
        field("solid", solid);
    }

    std::string name;
    /// Index into the atlas's `pages`.
    int page = 0;
    /// x, y, width and height in pixels of the page. Its edge pixels are repeated around it.
    std::array<int, 4> pixels{};
    /// The frame, and the origin from the frame's top-left corner.
    Vec2 size{0};
    Vec2 origin{0};
    /// The part of the frame that `pixels` covers: x, y, width, height. The rest is empty.
    std::array<float, 4> ink{};
    /// Left, top, right, bottom.
    std::array<float, 4> slice{};
    /// From and to which y of the frame every pixel is opaque across the frame's whole width.
    Vec2 opaque{0};
    /// For a large picture: upright strips that hold all of its ink, each given like `ink`.
    std::vector<std::array<float, 4>> strips;
    /// How far the corners of `pixels` are empty, from the top left clockwise: the length along
    /// each side, in pixels, of a square cut that leaves all ink.
    std::array<int, 4> corners{};
    /// For a large picture: a part of the frame, given like `ink`, that hides all behind it however
    /// it is filtered. Empty for one too small to count.
    std::array<float, 4> solid{};
};

/// An atlas's pages again with fewer pixels, for a window that has fewer: the same pictures at
/// the same places, shrunk.
struct BakedDensity {
    void Fields(FieldVisitor& field) {
        field("scale", scale);
        field("pages", pages);
        field("bands", bands);
    }

    /// Its pixels to one of the sharp pages': a point (x, y) of a sharp page is (x, y) * `scale`
    /// here.
    float scale = 1;
    /// Like the atlas's own.
    std::vector<std::string> pages;
    std::vector<std::vector<std::string>> bands;
};

struct BakedAtlas {
    void Fields(FieldVisitor& field) {
        field("pages", pages);
        field("bands", bands);
        field("pictures", pictures);
        field("lighter", lighter);
    }

    /// Resource paths of PNG files with premultiplied alpha.
    std::vector<std::string> pages;
    /// For each page, the files that hold its further rows in bands of the same width, from the
    /// top down: one PNG takes long to decode, and several can be decoded at once.
    std::vector<std::vector<std::string>> bands;
    /// Among them `atlasWhite`, so that plain shapes need no change of texture.
    std::vector<BakedPicture> pictures;
    /// The same pages at lower densities, from the densest down.
    std::vector<BakedDensity> lighter;
};

/// A picture that is sharp at 1080p has this many pixels to a drawing unit: the interface is 1280
/// units wide, and a 1080p screen 1920 pixels.
inline constexpr float sharpPixelsPerUnit = 1.5f;
/// The densities that the bake makes of every atlas besides its sharp one: 720p.
inline constexpr float lighterScales[] = {2.0f / 3};

/// The resource that lists the pictures of a folder, or of the folders that it gathers. A picture
/// is in the nearest such file above it.
inline constexpr const char* atlasFileName = "atlas.index";
inline constexpr const char* atlasWhite = "#white";

/// A figure's part "x" has a half-sharp twin "x#flash", white wherever it has ink.
inline constexpr const char* silhouetteSuffix = "#flash";

/// The resource "<figure>.rig": what the bake finds in a figure's drawing.
struct BakedRig {
    struct Bone {
        void Fields(FieldVisitor& field) {
            field("name", name);
            field("parent", parent);
            field("pivot", pivot);
            field("hidden", hidden);
            field("additive", additive);
        }

        std::string name;
        /// An earlier bone's index, or -1.
        int parent = -1;
        Vec2 pivot{0};
        bool hidden = false;
        bool additive = false;
    };

    struct Part {
        void Fields(FieldVisitor& field) {
            field("bone", bone);
            field("picture", picture);
        }

        int bone = 0;
        /// Its origin is the drawing's. Empty for a bone without shapes: the place in the drawing
        /// order where a skin's picture goes.
        std::string picture;
    };

    void Fields(FieldVisitor& field) {
        field("bones", bones);
        field("parts", parts);
    }

    std::vector<Bone> bones;
    /// In drawing order.
    std::vector<Part> parts;
};

}  // namespace korvel
