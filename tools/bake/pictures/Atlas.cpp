/*
 * Packs a folder's loose pictures into pages and writes these as PNG files with a JSON index.
 * PackAtlas sorts the pictures into groups, TightestLayout picks a page size for a group's boxes,
 * PaintPage copies the pixels in and records where each picture went, and WriteBands splits the
 * page into files. Boxes left over from one page go on to the next. Boxes refer to pictures by
 * position, so the list may only grow at its end in the meantime.
 */
#include "bake/pictures/Atlas.h"

#include <fmt/core.h>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include "bake/pictures/Png.h"
#include "engine/io/Json.h"

namespace korvel::bake {
namespace {

constexpr int widthStep = 64;

/// Each box has the index of its picture as its id.
struct PageLayout {
    std::vector<stbrp_rect> placed;
    std::vector<stbrp_rect> leftOver;
    int width = 0;
    int height = 0;

    int Area() const { return width * height; }
};

PageLayout LayOut(std::vector<stbrp_rect> boxes, int width) {
    // With a node for each pixel of width, stb_rect_pack need not round widths up to save nodes.
    std::vector<stbrp_node> nodes(width);
    stbrp_context context;
    stbrp_init_target(&context, width, maxPageSide, nodes.data(), width);
    stbrp_pack_rects(&context, boxes.data(), static_cast<int>(boxes.size()));

    PageLayout layout;
    for (const stbrp_rect& box : boxes) {
        (box.was_packed ? layout.placed : layout.leftOver).push_back(box);
        if (!box.was_packed) continue;
        // The page shrinks to what the boxes really cover, so it is often narrower than the width
        // tried.
        layout.width = std::max(layout.width, box.x + box.w);
        layout.height = std::max(layout.height, box.y + box.h);
    }
    return layout;
}

/// The smallest page for the boxes, or for as many as the largest page takes.
PageLayout TightestLayout(const std::vector<stbrp_rect>& boxes) {
    const PageLayout widest = LayOut(boxes, maxPageSide);
    PageLayout best = widest;
    // Boxes of 300x300, 300x150 and 300x150 lie side by side on the widest page, 900x300 or 270000
    // pixels. At width 320 they stack to 300x600, only 180000, so that layout wins.
    for (int width = widthStep; width < maxPageSide; width += widthStep) {
        PageLayout layout = LayOut(widest.placed, width);
        // A narrower page counts only if it takes all that the widest one took. On equal areas the
        // earlier layout stays.
        if (layout.leftOver.empty() && layout.Area() < best.Area()) best = std::move(layout);
    }
    // A narrower layout was never given these boxes, so without this line they would be lost to
    // the next page.
    best.leftOver = widest.leftOver;
    return best;
}

stbrp_rect BoxOf(const std::vector<LoosePicture>& pictures, size_t index) {
    // The box has room for the border on both sides: ink 100 pixels wide asks for 104.
    return {.id = static_cast<int>(index),
            .w = pictures[index].ink.width + 2 * pictureBorder,
            .h = pictures[index].ink.height + 2 * pictureBorder};
}

/// The border repeats the picture's edge pixels.
void PasteWithBorder(Bitmap& page, const Bitmap& ink, int left, int top) {
    for (int y = -pictureBorder; y < ink.height + pictureBorder; ++y) {
        // Rows outside the ink clamp to its first or last one. The ink needs at least one pixel
        // each way, or the upper bound would lie below the lower.
        const int row = std::clamp(y, 0, ink.height - 1);
        for (int x = -pictureBorder; x < ink.width + pictureBorder; ++x) {
            page.At(left + x, top + y) = ink.At(std::clamp(x, 0, ink.width - 1), row);
        }
    }
}

Bitmap PaintPage(const PageLayout& layout, int number, std::vector<LoosePicture>& pictures) {
    Bitmap page(layout.width, layout.height);
    for (const stbrp_rect& box : layout.placed) {
        auto& [record, ink] = pictures[box.id];
        record.page = number;
        // The record points at the ink and not at its border: a box at 104, 0 gives pixels
        // starting at 106, 2.
        record.pixels = {box.x + pictureBorder, box.y + pictureBorder, ink.width, ink.height};
        PasteWithBorder(page, ink, record.pixels[0], record.pixels[1]);
    }
    return page;
}

/// At least as large as a 1080p screen.
bool FillsTheScreen(const Bitmap& ink) {
    return ink.width >= 1920 && ink.height >= 1080;
}

LoosePicture WhiteBlock() {
    constexpr int side = 4;
    return {{.name = atlasWhite,
             .size = Vec2(side),
             .origin = Vec2(side / 2),
             .ink = {0, 0, side, side},
             .opaque = {0, side}},
            Bitmap(side, side, {UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX})};
}

/// Writes a page in bands of rows, each its own file, and notes their names.
void WriteBands(const Bitmap& page, const std::string& stem, Bundle& files,
                std::vector<std::string>& pages, std::vector<std::vector<std::string>>& bands) {
    // Added even when it stays empty, so that the bands at an index belong to the page at that
    // index.
    std::vector<std::string>& below = bands.emplace_back();
    // A page 1200 rows high becomes files of 512, 512 and 176 rows, named like atlas-0.png,
    // atlas-0-1.png and atlas-0-2.png.
    for (int top = 0, band = 0; top < page.height; top += bandRows, ++band) {
        const std::string file = band == 0 ? stem + ".png" : fmt::format("{}-{}.png", stem, band);
        const int rows = std::min(bandRows, page.height - top);
        files[file] = ToPng(page.Cropped(0, top, page.width, rows));
        (band == 0 ? pages : below).push_back(file);
    }
}

}  // namespace

Bundle PackAtlas(const std::filesystem::path& folder, Cut cut) {
    // A view as large as the screen has a page of its own, with a white block of its own: a scene
    // shows one such view at a time, and so decodes no other.
    std::vector<std::vector<stbrp_rect>> groups(1);
    // Counted before the loop, which appends white blocks that it must not visit itself.
    const size_t drawn = cut.pictures.size();
    for (size_t i = 0; i < drawn; ++i) {
        if (!FillsTheScreen(cut.pictures[i].ink)) {
            groups[0].push_back(BoxOf(cut.pictures, i));
            continue;
        }
        cut.pictures.push_back(WhiteBlock());
        groups.push_back({BoxOf(cut.pictures, i), BoxOf(cut.pictures, cut.pictures.size() - 1)});
    }
    // The shared page is left out only when every picture has a page of its own. A folder without
    // any pictures still gets one page with a white block.
    if (!groups[0].empty() || groups.size() == 1) {
        cut.pictures.push_back(WhiteBlock());
        groups[0].push_back(BoxOf(cut.pictures, cut.pictures.size() - 1));
    }

    Bundle files = std::move(cut.rigs);
    BakedAtlas atlas;
    for (const float scale : lighterScales) atlas.lighter.push_back({.scale = scale});
    const auto paint = [&](const PageLayout& layout) {
        // WriteBands adds one name to the pages for each call, so their count is the next page's
        // number.
        const int number = static_cast<int>(atlas.pages.size());
        const Bitmap page = PaintPage(layout, number, cut.pictures);
        const std::string stem = folder / fmt::format("atlas-{}", number);
        WriteBands(page, stem, files, atlas.pages, atlas.bands);
        for (BakedDensity& lighter : atlas.lighter) {
            // The lighter versions are shrunk from the finished page and share its layout, so the
            // records are not written again. A scale of 0.5 would add -540p to the name.
            WriteBands(page.Shrunk(lighter.scale),
                       fmt::format("{}-{}p", stem, std::lround(lighter.scale * 1080)), files,
                       lighter.pages, lighter.bands);
        }
    };
    for (const std::vector<stbrp_rect>& group : groups) {
        // Each round must place at least one box for this to end, so no picture may be larger than
        // maxPictureSide on either side.
        for (std::vector<stbrp_rect> boxes = group; !boxes.empty();) {
            const PageLayout layout = TightestLayout(boxes);
            paint(layout);
            boxes = layout.leftOver;
        }
    }
    // Copied only now, because painting fills in each record's page and pixels.
    for (const LoosePicture& picture : cut.pictures) atlas.pictures.push_back(picture.record);
    files[folder / atlasFileName] = ToJson(atlas);
    return files;
}

}  // namespace korvel::bake
