/*
 * Keeps the table from names to picture entries, and the pages of pixels that the entries point
 * to. Entries come from bitmaps given at run time, on a page of their own or packed on a shared
 * one, or from atlas indexes, which `Find` reads folder by folder as names are asked for. Pages
 * are held by pointer and stay in the list, so an entry's page keeps its address while more are
 * added. Bitmaps are premultiplied on their way in, and the changed rows are noted on the page.
 */
#include "engine/render/Pictures.h"

#include <cmath>

#include "engine/io/BakedContent.h"
#include "engine/io/Json.h"
#include "engine/io/Resources.h"

namespace korvel {
namespace {

constexpr int packedPageSide = 1024;
/// A packed page starts this many rows high and grows by as many when it is full, so that a few
/// glyphs take little memory.
constexpr int packedRowsStep = 128;
/// Empty pixels around a packed picture, which keep its neighbours out of it when it is scaled.
constexpr int packedMargin = 1;

// Adding 127 rounds to the nearest value: 201 at alpha 128 gives (25728 + 127) / 255 = 101, where
// plain division would give 100.
void Premultiply(Bitmap& bitmap) {
    for (Pixel& pixel : bitmap.pixels) {
        for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
            *channel = static_cast<uint8_t>((*channel * pixel.a + 127) / 255);
    }
}

// The rows run from `from` up to but not including `to`, and equal ends mean that nothing changed.
// Two changes merge into one span with all between them: 1 to 13 and 40 to 50 become 1 to 50.
void NoteChangedRows(PicturePage& page, int from, int to) {
    const bool unchanged = page.changedFrom == page.changedTo;
    page.changedFrom = unchanged ? from : std::min(page.changedFrom, from);
    page.changedTo = unchanged ? to : std::max(page.changedTo, to);
}

Vec2 CenterOf(PixelRect pixels) {
    return Vec2(pixels.x, pixels.y) + Vec2(pixels.width, pixels.height) / 2.0f;
}

// Turns corner sizes from baked pixels into drawing units, for each axis apart. An ink 50 units
// wide that was baked 100 pixels wide makes a corner of 8 pixels 4 units wide. The lower bound of
// 1 avoids dividing by zero for an empty picture.
std::array<Vec2, 4> CornersOf(const BakedPicture& baked) {
    const Vec2 pixelSize = Vec2(baked.ink[2], baked.ink[3]) /
                           Vec2(std::max(baked.pixels[2], 1), std::max(baked.pixels[3], 1));
    std::array<Vec2, 4> corners;
    for (size_t i = 0; i < 4; ++i) corners[i] = pixelSize * static_cast<float>(baked.corners[i]);
    return corners;
}

PictureEntry EntryOf(const BakedPicture& baked, PicturePage& page) {
    const auto around = [&](float x, float y) {
        return Vec2(x - baked.origin.x, baked.origin.y - y);
    };
    // Baked boxes count y downwards, so their lower edge becomes the smaller y. With the origin at
    // (50, 80), the box 10, 20, 30, 40 runs from (-40, 20) to (-10, 60).
    const auto rectOf = [&](const std::array<float, 4>& box) {
        const auto [x, y, width, height] = box;
        return Rect{around(x, y + height), around(x + width, y)};
    };
    std::vector<Rect> strips;
    for (const auto& box : baked.strips) {
        Rect strip = rectOf(box);
        // Neighbours must share their edge exactly, whatever rounding did to it. Those that lie
        // one above the other, round an empty middle, start further left.
        if (!strips.empty() && std::abs(strip.min.x - strips.back().max.x) < 1)
            strip.min.x = strips.back().max.x;
        strips.push_back(strip);
    }
    // The silhouette is not set here, since `ReadIndex` can link it only when all entries of the
    // atlas are in the table.
    return {.page = &page,
            .pixels = {baked.pixels[0], baked.pixels[1], baked.pixels[2], baked.pixels[3]},
            .frame = {around(0, baked.size.y), around(baked.size.x, 0)},
            .ink = rectOf(baked.ink),
            .slice = baked.slice,
            .opaqueBottom = baked.origin.y - baked.opaque.y,
            .opaqueTop = baked.origin.y - baked.opaque.x,
            .strips = std::move(strips),
            .corners = CornersOf(baked),
            .solid = rectOf(baked.solid)};
}

}  // namespace

Picture Pictures::Add(const std::string& name, Bitmap bitmap) {
    Pictures& self = Current();
    PictureEntry& entry = self.entries[name];
    // Only a page that `Add` made may be overwritten: one with a file belongs to an atlas, and one
    // with a white spot is shared with other pictures.
    const bool ownsPage = entry.page && entry.page->file.empty() && !entry.page->white;
    PicturePage& page = ownsPage ? *entry.page : self.NewPage();
    const Rect frame = Rect::Around(Vec2(0), Vec2(bitmap.width, bitmap.height));
    // The entry is overwritten in place, so a `Picture` that remembers its address sees the new
    // one. Whatever is not given here, such as slices or strips, falls back to its default.
    entry = {&page, {0, 0, bitmap.width, bitmap.height}, frame, frame};

    Premultiply(bitmap);
    page.changedFrom = 0;
    page.changedTo = bitmap.height;
    page.bitmap = std::move(bitmap);
    return Picture(name);
}

Picture Pictures::Decode(const std::string& name, std::string_view bytes) {
    std::optional<Bitmap> bitmap = Bitmap::Decode(bytes);
    return bitmap ? Add(name, std::move(*bitmap)) : Picture();
}

Picture Pictures::Pack(const std::string& name, Bitmap bitmap, Rect frame) {
    Pictures& self = Current();
    // A side above 512 pixels would waste too much of a shared page, so such a picture gets its
    // own.
    if (std::max(bitmap.width, bitmap.height) > packedPageSide / 2) {
        Add(name, std::move(bitmap));
    } else {
        const PixelRect place = self.Reserve(bitmap.width, bitmap.height);
        // Read the shelf's page only after `Reserve`, which may have started a new one.
        PicturePage& page = *self.shelf.page;
        Premultiply(bitmap);
        page.bitmap.Paste(bitmap, place.x, place.y);
        NoteChangedRows(page, place.y, place.y + place.height);
        self.entries[name] = {&page, place};
    }
    // `Add` has set a centred frame in pixels; the caller's frame replaces it, so both ways give
    // the same result.
    PictureEntry& entry = self.entries[name];
    entry.frame = entry.ink = frame;
    return Picture(name);
}

// Fills a page in rows from left to right, each as high as its tallest picture. Neither side may
// exceed half a page, so that a picture fits on a new page.
PixelRect Pictures::Reserve(int width, int height) {
    // At x 1000 a width of 30 would need 1031 pixels, so it goes to the start of the next row.
    // This comes before the check for a full page, which needs the new row's y.
    if (shelf.x + width + packedMargin > packedPageSide)
        shelf = {shelf.page, packedMargin, shelf.y + shelf.height + packedMargin, 0};
    if (!shelf.page || shelf.y + height + packedMargin > packedPageSide) {
        constexpr int whiteSide = 4;
        PicturePage& page = NewPage();
        page.bitmap = Bitmap(packedPageSide, packedRowsStep);
        page.bitmap.Paste(Bitmap(whiteSide, whiteSide, {255, 255, 255, 255}), 0, 0);
        // The middle of the white square, so that smoothing between neighbouring pixels still
        // meets only white.
        page.white = Vec2(whiteSide / 2.0f);
        // The first row starts beside the white square and counts its height, so the second row
        // begins below it.
        shelf = {&page, whiteSide + packedMargin, packedMargin, whiteSide};
    }
    Bitmap& rows = shelf.page->bitmap;
    // The height is rounded up to whole steps: if 130 rows are needed, the page grows to 256.
    if (const int needed = shelf.y + height + packedMargin; needed > rows.height) {
        // Rows are added below the others; the texture is made again at the new size.
        rows.height = std::min(packedPageSide,
                               (needed + packedRowsStep - 1) / packedRowsStep * packedRowsStep);
        rows.pixels.resize(static_cast<size_t>(rows.width) * rows.height);
    }
    const PixelRect place{shelf.x, shelf.y, width, height};
    shelf.x += width + packedMargin;
    shelf.height = std::max(shelf.height, height);
    return place;
}

// Searches from the innermost folder outwards: for "ui/icons/star" it reads the indexes in
// "ui/icons/", "ui/" and the root, and stops as soon as the name turns up. Dropping the last
// character first removes the trailing slash, so each pass moves up one folder. A folder is noted
// even if it has no index, so it is read once at most.
const PictureEntry* Pictures::Find(const std::string& name) {
    for (std::string folder = name; !entries.contains(name);) {
        if (folder.empty()) return nullptr;
        folder.pop_back();
        folder.erase(folder.rfind('/') + 1);
        if (foldersSearched.insert(folder).second) ReadIndex(folder + atlasFileName);
    }
    return &entries.at(name);
}

void Pictures::ReadIndex(const std::string& file) {
    const std::optional<std::string> text = Resources::Read(file);
    if (!text) return;
    const std::optional<BakedAtlas> atlas = FromJson<BakedAtlas>(*text);
    // The cast turns a negative page into a huge number, so this one comparison refuses it too.
    const auto hasPage = [&](const BakedPicture& baked) {
        return static_cast<size_t>(baked.page) < atlas->pages.size();
    };
    if (!atlas || !std::ranges::all_of(atlas->pictures, hasPage))
        return Log::Error("the resource {} is damaged", file);

    // Page numbers in the index count from the atlas's own first page: with 3 pages already here,
    // its page 1 is `pages[4]`.
    const size_t firstPage = pages.size();
    for (size_t i = 0; i < atlas->pages.size(); ++i) {
        PicturePage& page = NewPage();
        page.file = atlas->pages[i];
        if (i < atlas->bands.size()) page.bands = atlas->bands[i];
        for (const BakedDensity& lighter : atlas->lighter) {
            if (i >= lighter.pages.size() || lighter.scale <= 0 || lighter.scale >= 1) continue;
            page.lighter.push_back({.scale = lighter.scale, .file = lighter.pages[i]});
            if (i < lighter.bands.size()) page.lighter.back().bands = lighter.bands[i];
        }
    }
    for (const BakedPicture& baked : atlas->pictures) {
        PicturePage& page = *pages[firstPage + static_cast<size_t>(baked.page)];
        const PictureEntry entry = EntryOf(baked, page);
        // The white spot belongs to the page and gets no entry of its own.
        if (baked.name == atlasWhite) {
            page.white = CenterOf(entry.pixels);
        } else {
            // `emplace` leaves an existing entry alone, so a picture added at run time or found in
            // an inner folder wins.
            entries.emplace(baked.name, entry);
        }
    }
    // A second pass, because a silhouette may stand after its picture in the index.
    for (const BakedPicture& baked : atlas->pictures) {
        const std::string twin = baked.name + silhouetteSuffix;
        if (entries.contains(twin)) entries[baked.name].silhouette = Picture(twin);
    }
}

PicturePage& Pictures::NewPage() {
    return *pages.emplace_back(std::make_unique<PicturePage>());
}

void Pictures::ForgetWanted() {
    // Only the flag goes; the pages and entries stay valid, and `Picture::Preload` can ask for the
    // page again.
    for (const auto& page : pages) page->wanted = false;
    ++scenesEnded;
}

}  // namespace korvel
