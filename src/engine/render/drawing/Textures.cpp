/*
 * Gives textures to the picture pages that are wanted, packing baked pages together on shared
 * sheets. Refresh drives it: it drops sheets that have a page no longer wanted, lays out and loads
 * the baked pages that have none, then uploads the changed rows of pages that live in a bitmap.
 * Loading reads sizes from PNG headers, tries several packings for each density, then decodes
 * bands on other threads while this one makes and fills the textures. Pages and sheets are tied
 * both ways, by the page's sheet number and the sheet's list of pages, and the two must change
 * together.
 */
#include "engine/render/drawing/Textures.h"

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>
#include <future>
#include <map>
#include <optional>

#define STBRP_STATIC
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include "engine/io/BakedContent.h"
#include "engine/io/Resources.h"
#include "engine/render/Canvas.h"
#include "engine/render/Pictures.h"

namespace korvel {
namespace {

// Edges may touch, so a rectangle holds itself; PlaceIntoGaps allows for that when two gaps are
// equal.
bool Holds(const PixelRect& outer, const PixelRect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y &&
           inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

// Rectangles that merely share an edge do not overlap, so a gap beside a placed page stays whole.
bool Overlap(const PixelRect& a, const PixelRect& b) {
    return b.x < a.x + a.width && a.x < b.x + b.width && b.y < a.y + a.height &&
           a.y < b.y + b.height;
}

/// What is left of `gap` around `taken`, which overlaps it: the largest rectangles on each side.
void Around(const PixelRect& gap, const PixelRect& taken, std::vector<PixelRect>& left) {
    // The strips overlap at the corners on purpose, so that each is as large as it can be. Taking
    // 30x20 from the corner of a 100x100 gap leaves 70x100 on the right and 100x80 below, which
    // share 70x80.
    const int gapRight = gap.x + gap.width;
    const int gapBottom = gap.y + gap.height;
    const int takenRight = taken.x + taken.width;
    const int takenBottom = taken.y + taken.height;
    if (taken.x > gap.x) left.push_back({gap.x, gap.y, taken.x - gap.x, gap.height});
    if (takenRight < gapRight)
        left.push_back({takenRight, gap.y, gapRight - takenRight, gap.height});
    if (taken.y > gap.y) left.push_back({gap.x, gap.y, gap.width, taken.y - gap.y});
    if (takenBottom < gapBottom)
        left.push_back({gap.x, takenBottom, gap.width, gapBottom - takenBottom});
}

/// More would be quicker still, but each holds its rows in memory until they are uploaded.
constexpr size_t bandsDecodedAtOnce = 6;
/// No one texture is larger, so that none takes too much memory at once.
constexpr int widestSheet = 4096;
// At four bytes a pixel, the largest sheet takes 4096 x 8192 x 4 bytes, or 128 MiB. A renderer
// with a lower limit makes it smaller still.
constexpr int tallestSheet = 8192;
/// The least share of a sheet that its pages must cover, so that little memory goes to waste.
constexpr double leastFill = 0.7;

/// A lighter density still serves a window that needs this much more, which nobody could tell.
constexpr float densityTolerance = 0.01f;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// Straight into the surface that is uploaded, so that no band is held twice. Its size was read
/// from its header before.
Surface DecodeFile(const std::string& path) {
    // Runs on a worker thread from Fill, so it touches nothing of Textures. An empty surface tells
    // the caller that the file could not be opened, decoded or converted.
    Surface surface(nullptr, SDL_FreeSurface);
    if (SDL_RWops* stream = SDL_RWFromFile(path.c_str(), "rb")) {
        surface.reset(IMG_LoadPNG_RW(stream));
        SDL_RWclose(stream);
    }
    // The sheets' textures are RGBA32 too, and SDL_UpdateTexture copies bytes without converting
    // them. The converted surface is made before reset frees the old one.
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    return surface;
}

/// From the header of a PNG file, without decoding it.
std::optional<std::pair<int, int>> PngSize(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    // A PNG begins with 8 bytes of signature, then the length and type of its header chunk, 4
    // bytes each; the width follows at byte 16 and the height at byte 20. A shorter file gives no
    // size.
    std::array<unsigned char, 24> head{};
    if (!file.read(reinterpret_cast<char*>(head.data()), head.size())) return std::nullopt;
    // PNG numbers have their highest byte first. One with its top bit set comes out negative here
    // and is refused below along with zero.
    const auto word = [&](size_t at) {
        return static_cast<int>(head[at] << 24 | head[at + 1] << 16 | head[at + 2] << 8 |
                                head[at + 3]);
    };
    constexpr std::array<unsigned char, 8> signature = {0x89, 'P',  'N',  'G',
                                                        '\r', '\n', 0x1a, '\n'};
    if (!std::equal(signature.begin(), signature.end(), head.begin())) return std::nullopt;
    if (word(16) <= 0 || word(20) <= 0) return std::nullopt;
    return std::pair(word(16), word(20));
}

/// The whole page's size, from its first band and those below it; none if a file is unreadable.
std::optional<std::pair<int, int>> PageSize(const PageFiles& page) {
    std::optional<std::pair<int, int>> size = PngSize(Resources::PathOf(page.file));
    for (const std::string& band : page.bands) {
        const std::optional<std::pair<int, int>> below = PngSize(Resources::PathOf(band));
        // Bands are stacked from the top down, so they must be equally wide and their heights add
        // up: bands of 100, 100 and 50 rows make a page 250 high.
        if (!size || !below || below->first != size->first) return std::nullopt;
        size->second += below->second;
    }
    return size;
}

// Uploads the rows from `from` up to but not including `to`. The early return also keeps At from
// being asked for a row past the end when nothing has changed. The bitmap's rows must follow one
// another at four bytes a pixel.
void UploadRows(SDL_Texture* texture, const Bitmap& bitmap, int from, int to) {
    if (!texture || from >= to) return;
    const SDL_Rect rows{0, from, bitmap.width, to - from};
    SDL_UpdateTexture(texture, &rows, &bitmap.At(0, from), bitmap.width * 4);
}

}  // namespace

std::vector<std::optional<PixelRect>> PlaceIntoGaps(std::span<const PixelRect> sizes, int width,
                                                    int height) {
    std::vector<size_t> order(sizes.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Placing the tall ones first leaves the lower ones to fill the gaps beside them. On a 100x100
    // sheet, 60x50 goes to (0, 0), 40x30 to (60, 0), and 60x20, too wide for what is left on the
    // right, to (0, 50).
    std::ranges::stable_sort(order, std::greater{},
                             [&](size_t i) { return std::pair(sizes[i].height, sizes[i].width); });
    // The largest empty rectangles, which may overlap one another.
    std::vector<PixelRect> gaps{{0, 0, width, height}};
    std::vector<std::optional<PixelRect>> spots(sizes.size());
    for (const size_t i : order) {
        const PixelRect& size = sizes[i];
        const PixelRect* chosen = nullptr;
        for (const PixelRect& gap : gaps) {
            if (gap.width < size.width || gap.height < size.height) continue;
            // The size is the same in every gap, so the gap with the highest top is also where it
            // reaches least far down; among equals the leftmost wins.
            if (!chosen || std::pair(gap.y, gap.x) < std::pair(chosen->y, chosen->x)) chosen = &gap;
        }
        if (!chosen) continue;
        // Copied out now, since `chosen` points into `gaps`, which is rebuilt below.
        const PixelRect taken{chosen->x, chosen->y, size.width, size.height};
        std::vector<PixelRect> left;
        // Gaps overlap, so the place taken may cut into several of them, not just the chosen one.
        for (const PixelRect& gap : gaps) {
            if (Overlap(taken, gap)) {
                Around(gap, taken, left);
            } else {
                left.push_back(gap);
            }
        }
        gaps.clear();
        // A gap inside another offers no place that the larger one lacks. Dropping it keeps the
        // list short, as each placement can split a gap into as many as four.
        for (size_t a = 0; a < left.size(); ++a) {
            bool inside = false;
            // Of two equal gaps the first is kept.
            for (size_t b = 0; b < left.size() && !inside; ++b)
                inside = a != b && Holds(left[b], left[a]) && (b < a || !Holds(left[a], left[b]));
            if (!inside) gaps.push_back(left[a]);
        }
        spots[i] = taken;
    }
    return spots;
}

// The smaller of the two limits serves for both directions. Without a device, or if the renderer
// names no limit, the default of maxSide stands.
Textures::Textures(SDL_Renderer* device) : device(device) {
    SDL_RendererInfo info{};
    if (device && SDL_GetRendererInfo(device, &info) == 0 && info.max_texture_width > 0)
        maxSide = std::min(info.max_texture_width, info.max_texture_height);
}

Textures::~Textures() {
    // Pages can outlive this object, so their sheet numbers must not go on naming sheets that are
    // gone.
    for (Sheet& sheet : sheets) Forget(sheet);
}

float Textures::WantedDensity() const {
    int width = 0;
    int height = 0;
    // Without a usable output size the sharp pages are asked for.
    if (!device || SDL_GetRendererOutputSize(device, &width, &height) != 0 || height <= 0) return 1;
    // The direction in which the canvas has less room decides the scale, as when it is fitted
    // whole into the window.
    const float pixelsPerUnit = std::min(static_cast<float>(width) / canvasSize.x,
                                         static_cast<float>(height) / canvasSize.y);
    return pixelsPerUnit / sharpPixelsPerUnit;
}

PageFiles Textures::FilesFor(const PicturePage& page, float wanted) {
    // Searched from the back, so `lighter` must run from the densest to the lightest for the first
    // match to be the lightest that will do. With 0.667 wanted, a scale of 0.66 still passes, as
    // the limit is 0.657.
    for (auto lighter = page.lighter.rbegin(); lighter != page.lighter.rend(); ++lighter) {
        if (lighter->scale >= wanted - densityTolerance) return *lighter;
    }
    return {.scale = 1, .file = page.file, .bands = page.bands};
}

void Textures::Refresh() {
    // A sheet goes as soon as one of its pages is not wanted; the others are loaded again with
    // the next scene's pages.
    const auto dropIf = [this](const auto& drops) {
        // Forget comes before the sheet is erased: it sets the pages' sheet numbers to 0, and that
        // is how `missing` finds those still wanted.
        std::erase_if(sheets, [&](Sheet& sheet) {
            const bool dropped = drops(sheet);
            if (dropped) Forget(sheet);
            return dropped;
        });
    };
    dropIf([](const Sheet& sheet) {
        return std::ranges::any_of(
            sheet.pages, [](const Ref<PicturePage>& page) { return !page || !page->wanted; });
    });
    const auto missing = [] {
        std::vector<PicturePage*> pages;
        for (const auto& page : Pictures::Current().Pages()) {
            // A page that could not be loaded has a sheet number as well, for a sheet without a
            // texture, so it is not read from disk again at each Refresh.
            if (page->wanted && !page->file.empty() && !page->sheet) pages.push_back(page.get());
        }
        return pages;
    };
    std::vector<PicturePage*> loading = missing();
    // The first pages that a new scene loads are laid out again with those that it keeps, so that
    // they all share sheets.
    if (!loading.empty() && loadedIn != Pictures::Current().ScenesEnded()) {
        loadedIn = Pictures::Current().ScenesEnded();
        // The first page speaks for the whole sheet, because baked pages never share one with
        // pages that live in a bitmap. No page here is null, as the first pass dropped such
        // sheets. Sheets of unloadable pages go too, so a new scene tries those files again.
        dropIf([](const Sheet& sheet) {
            return !sheet.pages.empty() && !sheet.pages[0]->file.empty();
        });
        // The pages just dropped are missing now as well, so the list must be made anew.
        loading = missing();
    }
    if (!loading.empty()) LoadBaked(loading);
    for (const auto& page : Pictures::Current().Pages()) {
        if (page->wanted && page->file.empty()) CatchUp(*page);
    }
}

const Textures::Sheet* Textures::Find(uint32_t sheet) const {
    const auto found = std::ranges::find(sheets, sheet, &Sheet::id);
    return found == sheets.end() ? nullptr : &*found;
}

// Cuts the pages' side of the tie only; the caller erases the sheet, which frees the texture once
// no one else shares its handle.
void Textures::Forget(Sheet& sheet) {
    for (const Ref<PicturePage>& page : sheet.pages) {
        if (page) page->sheet = 0;
    }
}

Textures::Sheet* Textures::SheetOf(const PicturePage& page) {
    const auto found = std::ranges::find(sheets, page.sheet, &Sheet::id);
    // Sheet numbers start at 1, so 0 means that the page is on none.
    return page.sheet && found != sheets.end() ? &*found : nullptr;
}

void Textures::LoadBaked(const std::vector<PicturePage*>& pages) {
    // Pages of one density share sheets, so that a sheet's size can be given in the units of
    // its pages' pictures.
    const float wanted = WantedDensity();
    std::map<float, std::vector<Placed>> byDensity;
    for (PicturePage* page : pages) {
        PageFiles files = FilesFor(*page, wanted);
        const std::optional<std::pair<int, int>> size = PageSize(files);
        // A page that passes fits on a sheet by itself. LayOut relies on this: when it starts a
        // sheet for one page, it does not look at what was left over.
        const bool fits = size && size->first <= std::min(maxSide, widestSheet) &&
                          size->second <= std::min(maxSide, tallestSheet);
        if (fits) {
            const float density = files.scale;
            byDensity[density].push_back({page, size->first, size->second, 0, 0, std::move(files)});
        } else {
            Log::Error("the resource {} is missing or damaged", files.file);
            Unloadable(*page);
        }
    }
    std::vector<Planned> planned;
    for (auto& [density, sized] : byDensity) {
        for (Layout& layout : LayOut(std::move(sized)))
            planned.push_back({density, std::move(layout)});
    }
    for (PicturePage* page : Fill(planned)) {
        // Looked up afresh for each page, since Unloadable adds to `sheets` and may move them all.
        // The page leaves its old sheet's list first; otherwise dropping that sheet would clear
        // the number of the page's new one.
        Sheet* sheet = SheetOf(*page);
        std::erase(sheet->pages, Ref<PicturePage>(page));
        Unloadable(*page);
    }
}

void Textures::Unloadable(PicturePage& page) {
    // A size of zero makes NewSheet skip the texture but still hand out a number.
    Sheet& none = NewSheet(0, 0);
    none.pages.emplace_back(&page);
    page.sheet = none.id;
}

std::vector<Textures::Layout> Textures::LayOut(std::vector<Placed> pages) const {
    std::ranges::stable_sort(pages, std::greater{},
                             [](const Placed& page) { return page.width * page.height; });
    // A page joins the first sheet that stays well filled with it, and otherwise starts one.
    std::vector<Layout> layouts;
    for (const Placed& page : pages) {
        bool joined = false;
        for (Layout& sheet : layouts) {
            // Tried on a copy, so that a sheet which turns the page away keeps its layout.
            std::vector<Placed> together = sheet.placed;
            together.push_back(page);
            Layout layout = Smallest(together);
            int64_t inked = 0;
            for (const Placed& each : together) inked += int64_t{each.width} * each.height;
            // Pages of 1000x100 and 100x1000 need at least 1100x1000 together, of which they cover
            // 18 in 100, so they stay on separate sheets.
            joined = layout.leftOver.empty() && inked >= layout.Area() * leastFill;
            if (!joined) continue;
            sheet = std::move(layout);
            break;
        }
        if (!joined) layouts.push_back(Smallest(std::span(&page, 1)));
    }
    return layouts;
}

Textures::Layout Textures::Smallest(std::span<const Placed> pages) const {
    const int widest = std::min(maxSide, widestSheet);
    const int tallest = std::min(maxSide, tallestSheet);
    int widestPage = 0;
    for (const Placed& page : pages) widestPage = std::max(widestPage, page.width);
    // The shelves give a first result to beat. A layout's area is that of the space it really
    // used, not of the width it was offered, so results from different widths compare fairly.
    Layout best = Shelve({pages.begin(), pages.end()}, widest, tallest);
    // Nothing narrower than the widest page could hold them all. Steps of 64 pixels limit how many
    // packings are tried, as this whole search runs again for every sheet that a page is tried on.
    for (int width = widestPage; width <= widest; width += 64) {
        Layout fitted = FitIntoGaps(pages, width, tallest);
        // Leaving fewer pages over comes first; areas count only once nothing is left over. On a
        // tie the earlier layout stays.
        if (fitted.leftOver.size() < best.leftOver.size() ||
            (fitted.leftOver.empty() && fitted.Area() < best.Area()))
            best = std::move(fitted);
        for (const int heuristic :
             {STBRP_HEURISTIC_Skyline_BL_sortHeight, STBRP_HEURISTIC_Skyline_BF_sortHeight}) {
            Layout layout = Pack(pages, width, tallest, heuristic);
            const bool better = layout.leftOver.size() < best.leftOver.size() ||
                                (layout.leftOver.empty() && layout.Area() < best.Area());
            if (better) best = std::move(layout);
        }
    }
    return best;
}

Textures::Layout Textures::Pack(std::span<const Placed> pages, int width, int height,
                                int heuristic) {
    std::vector<stbrp_rect> boxes;
    for (const Placed& page : pages)
        boxes.push_back({.id = static_cast<int>(boxes.size()), .w = page.width, .h = page.height});
    // With as many nodes as the sheet has columns, stb_rect_pack neither runs out of them nor has
    // to round widths up.
    std::vector<stbrp_node> nodes(static_cast<size_t>(width));
    stbrp_context context;
    stbrp_init_target(&context, width, height, nodes.data(), width);
    stbrp_setup_heuristic(&context, heuristic);
    stbrp_pack_rects(&context, boxes.data(), static_cast<int>(boxes.size()));
    std::vector<std::optional<PixelRect>> spots(pages.size());
    // The id is the page's index, which ties each box to its page again. A box that was not packed
    // leaves its spot empty, and Spread counts that page as left over.
    for (const stbrp_rect& box : boxes) {
        if (box.was_packed)
            spots[static_cast<size_t>(box.id)] = PixelRect{box.x, box.y, box.w, box.h};
    }
    return Spread(pages, spots);
}

// The spots must be in the order of the pages, one for each. The layout's size grows to the
// furthest edges reached, so unused room on the right and below is trimmed off.
Textures::Layout Textures::Spread(std::span<const Placed> pages,
                                  std::span<const std::optional<PixelRect>> spots) {
    Layout layout;
    for (size_t i = 0; i < pages.size(); ++i) {
        Placed page = pages[i];
        if (!spots[i]) {
            layout.leftOver.push_back(page);
            continue;
        }
        page.x = spots[i]->x;
        page.y = spots[i]->y;
        layout.width = std::max(layout.width, page.x + page.width);
        layout.height = std::max(layout.height, page.y + page.height);
        layout.placed.push_back(page);
    }
    return layout;
}

Textures::Layout Textures::FitIntoGaps(std::span<const Placed> pages, int width, int height) {
    std::vector<PixelRect> sizes;
    for (const Placed& page : pages) sizes.push_back({0, 0, page.width, page.height});
    return Spread(pages, PlaceIntoGaps(sizes, width, height));
}

// Pages must be no wider than `width`, since a new shelf takes its first page without checking. On
// a width of 100, 60x40 opens a shelf, 50x30 does not fit beside it and opens another at 40, and
// 40x20 goes back to the first at x = 60, for a sheet of 100x70.
Textures::Layout Textures::Shelve(std::vector<Placed> pages, int width, int height) {
    std::ranges::stable_sort(pages, [](const Placed& a, const Placed& b) {
        return std::pair(a.width, a.height) > std::pair(b.width, b.height);
    });
    struct Shelf {
        int top = 0;
        int used = 0;
        int height = 0;
    };
    std::vector<Shelf> shelves;
    Layout layout;
    for (Placed& page : pages) {
        // A page goes beside others no lower than itself, or onto the last shelf, which grows.
        const auto fits = [&](const Shelf& shelf) {
            return shelf.used + page.width <= width &&
                   (page.height <= shelf.height || &shelf == &shelves.back());
        };
        auto shelf = std::ranges::find_if(shelves, fits);
        if (shelf == shelves.end()) {
            const int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
            shelf = shelves.insert(shelves.end(), {top, 0, 0});
        }
        // Checked before the shelf changes, so a page that would reach too far down leaves it as
        // it was, and a lower one may still go there.
        if (shelf->top + std::max(shelf->height, page.height) > height) {
            layout.leftOver.push_back(page);
            continue;
        }
        page.x = shelf->used;
        page.y = shelf->top;
        shelf->used += page.width;
        shelf->height = std::max(shelf->height, page.height);
        layout.width = std::max(layout.width, shelf->used);
        layout.height = std::max(layout.height, shelf->top + shelf->height);
        layout.placed.push_back(page);
    }
    return layout;
}

// The reference holds only until `sheets` next changes; keep the id instead. If the texture cannot
// be made, the sheet stays without one, and pages put on it still count as placed.
Textures::Sheet& Textures::NewSheet(int width, int height, float density) {
    // Dividing by the density turns texture pixels into sharp ones: a texture 1000 wide at density
    // 0.5 gives a size of 2000.
    Sheet& sheet = sheets.emplace_back(Sheet{++lastId, nullptr, Vec2(width, height) / density});
    if (width <= 0 || height <= 0) return sheet;
    SDL_Texture* handle =
        SDL_CreateTexture(device, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!handle) {
        Log::Warning("cannot make a texture: {}", SDL_GetError());
        return sheet;
    }
    sheet.handle.reset(handle, SDL_DestroyTexture);
    SDL_SetTextureScaleMode(handle, SDL_ScaleModeLinear);
    return sheet;
}

std::vector<PicturePage*> Textures::Fill(std::span<const Planned> planned) {
    struct Band {
        const Placed* page;
        /// Into `planned` and `made`.
        size_t sheet;
        std::string file;
        bool last;
    };
    std::vector<Band> bands;
    for (size_t sheet = 0; sheet < planned.size(); ++sheet) {
        for (const Placed& placed : planned[sheet].layout.placed) {
            const std::vector<std::string>& below = placed.files.bands;
            // The page's own file is its top band, and the others follow downwards. The loop below
            // needs a page's bands side by side and in this order.
            bands.push_back({&placed, sheet, placed.files.file, below.empty()});
            for (size_t i = 0; i < below.size(); ++i)
                bands.push_back({&placed, sheet, below[i], i + 1 == below.size()});
        }
    }
    // Bands are decoded a few at a time, in order, and uploaded as soon as each is ready; the
    // first are decoding while the textures are made.
    std::vector<std::future<Surface>> decoding;
    // Must be called with rising numbers, so that a future's place in `decoding` is its band's
    // number. Numbers past the end are ignored.
    const auto start = [&](size_t band) {
        if (band < bands.size())
            decoding.push_back(
                std::async(std::launch::async, DecodeFile, Resources::PathOf(bands[band].file)));
    };
    for (size_t band = 0; band < bandsDecodedAtOnce; ++band) start(band);

    // Ids rather than pointers, because each NewSheet may move the sheets made before it.
    std::vector<uint32_t> made;
    for (const auto& [density, layout] : planned) {
        Sheet& sheet = NewSheet(layout.width, layout.height, density);
        for (const Placed& placed : layout.placed) {
            sheet.pages.emplace_back(placed.page);
            placed.page->sheet = sheet.id;
            // In the same units as the sheet's size, so that the ratio of the two holds at any
            // density: x = 100 at density 0.5 becomes 200.
            placed.page->onSheet = Vec2(placed.x, placed.y) / density;
            placed.page->density = density;
        }
        made.push_back(sheet.id);
    }

    std::vector<PicturePage*> failed;
    int top = 0;
    bool whole = true;
    for (size_t band = 0; band < bands.size(); ++band) {
        const Placed& placed = *bands[band].page;
        // The first band of another page: rows start again from its top, and an earlier page's
        // failure no longer counts.
        if (band == 0 || bands[band - 1].page != &placed) {
            top = placed.y;
            whole = true;
        }
        // Waits if the band is not ready yet. Only then is another started, so no more than six
        // are decoding or waiting at a time: taking band 0 starts band 6.
        Surface surface = decoding[band].get();
        decoding[band] = {};
        start(band + bandsDecodedAtOnce);
        // Once a band fails, the page's later ones are still awaited but not uploaded. The checks
        // against the size read earlier keep a file that decodes to something larger from writing
        // over neighbouring pages.
        whole = whole && surface && surface->w == placed.width &&
                top + surface->h <= placed.y + placed.height;
        const Sheet* sheet = Find(made[bands[band].sheet]);
        if (whole && sheet->handle) {
            const SDL_Rect rows{placed.x, top, surface->w, surface->h};
            SDL_UpdateTexture(sheet->handle.get(), &rows, surface->pixels, surface->pitch);
            top += surface->h;
        }
        surface.reset();
        // A page is reported once, at its last band, even if several of them failed.
        if (!bands[band].last || whole) continue;
        Log::Error("the resource {} is missing or damaged", placed.files.file);
        failed.push_back(placed.page);
    }
    return failed;
}

// For a page whose pixels are in its bitmap, which has a sheet to itself. While the texture still
// fits, just the changed rows are uploaded.
void Textures::CatchUp(PicturePage& page) {
    Sheet* sheet = SheetOf(page);
    // The sizes can be compared directly because these sheets have a density of 1. A sheet whose
    // texture could not be made fails the test, so making one is tried again here.
    if (sheet && sheet->handle && sheet->size == Vec2(page.bitmap.width, page.bitmap.height)) {
        UploadRows(sheet->handle.get(), page.bitmap, page.changedFrom, page.changedTo);
    } else {
        if (sheet) {
            // Copied, since erasing shifts the very sheet that `sheet` points to.
            const uint32_t old = sheet->id;
            std::erase_if(sheets, [old](const Sheet& each) { return each.id == old; });
        }
        Sheet& made = NewSheet(page.bitmap.width, page.bitmap.height);
        made.pages.emplace_back(&page);
        page.sheet = made.id;
        page.onSheet = Vec2(0);
        page.density = 1;
        // A new texture has no contents yet, so the whole bitmap goes up, whatever rows were
        // marked as changed.
        UploadRows(made.handle.get(), page.bitmap, 0, page.bitmap.height);
    }
    // An empty range, so the next Refresh uploads nothing unless the bitmap has changed again.
    page.changedFrom = page.changedTo = 0;
}

}  // namespace korvel
