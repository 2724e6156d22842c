#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Picture.h"

namespace korvel {

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// The resources of a baked page at one density.
struct PageFiles {
    /// Its pixels to one of the sharp page's.
    float scale = 1;
    std::string file;
    /// Those that hold its further rows, from the top down.
    std::vector<std::string> bands;
};

/// The pixels behind one texture, with premultiplied alpha.
struct PicturePage : Object {
    /// The resource that holds a baked page; a page made at run time keeps its `bitmap` instead.
    std::string file;
    /// Those that hold its further rows, from the top down.
    std::vector<std::string> bands;
    /// The same page with fewer pixels, from the densest down, for a window that has fewer.
    std::vector<PageFiles> lighter;
    /// The share of the sharp page's pixels that its texture holds: 1, or one of `lighter`'s.
    /// Its pictures' `pixels` stay those of the sharp page whatever it is.
    float density = 1;
    Bitmap bitmap;
    /// The rows of `bitmap` that its texture has not seen yet.
    int changedFrom = 0;
    int changedTo = 0;
    /// A point in pixels where the page is plain white.
    std::optional<Vec2> white;
    /// Drawn or preloaded in this scene.
    bool wanted = false;
    /// Where the renderer holds it: the texture's number, none if it holds it nowhere yet, and
    /// the page's top-left corner there in the sharp page's pixels.
    uint32_t sheet = 0;
    Vec2 onSheet{0};
};

/// All that is known of a picture. Lengths are drawing units around its origin, with y up.
struct PictureEntry {
    PicturePage* page = nullptr;
    /// Where it is on its page, in pixels of the sharp page.
    PixelRect pixels;
    Rect frame;
    /// The part of the frame that `pixels` covers.
    Rect ink;
    /// Left, top, right, bottom.
    std::array<float, 4> slice{};
    /// Between these heights nothing shows through.
    float opaqueBottom = 0;
    float opaqueTop = 0;
    /// Parts of `ink` outside which there is nothing to draw; none for a small picture.
    std::vector<Rect> strips;
    /// How far each corner of `ink` may be cut off square across, from the top left clockwise;
    /// zero where it may not. In drawing units, along x and along y.
    std::array<Vec2, 4> corners{};
    /// A part of `ink` that hides whatever lies behind it, when drawn whole, opaque and unlit;
    /// empty for a picture too small to count.
    Rect solid;
    /// Its white twin, if it has one.
    Picture silhouette;
};

}  // namespace korvel
