#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/drawing/PictureEntry.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace korvel {

/// Where each of these sizes goes on a sheet of this size, if it fits: the tallest first, each
/// where it reaches least far down and then as far left as it can, beside or below the others
/// and into the gaps that they leave.
std::vector<std::optional<PixelRect>> PlaceIntoGaps(std::span<const PixelRect> sizes, int width,
                                                    int height);

/// Keeps textures for the pages that are wanted, and for no other. The baked pages that a scene
/// asks for together share as few textures as will hold them, so that pictures from different
/// atlases can be drawn in one batch.
class Textures {
public:
    struct Sheet {
        uint32_t id = 0;
        /// None if it could not be made, or a page on it could not be loaded.
        std::shared_ptr<SDL_Texture> handle;
        /// In the units of its pages' `onSheet` and pictures' pixels: those of the sharp pages,
        /// which for pages of a lighter density are more than the texture has.
        Vec2 size{1};
        std::vector<Ref<PicturePage>> pages;
    };

    explicit Textures(SDL_Renderer* device);
    /// The pages that it held are held nowhere.
    ~Textures();
    Textures(const Textures&) = delete;
    Textures& operator=(const Textures&) = delete;

    /// Frees before it loads, so that two scenes' textures are never held at once. Afterwards
    /// each wanted page knows its sheet.
    void Refresh();
    const Sheet* Find(uint32_t sheet) const;
    /// The share of a sharp page's pixels that the window shows of it: 2/3 for a window 720
    /// pixels high.
    float WantedDensity() const;
    /// The lightest of a baked page's densities that still has all of the pixels wanted.
    static PageFiles FilesFor(const PicturePage& page, float wanted);
    int Count() const { return static_cast<int>(sheets.size()); }

private:
    struct Placed {
        PicturePage* page;
        int width;
        int height;
        int x = 0;
        int y = 0;
        /// The files that it is loaded from, and their density.
        PageFiles files;
    };

    struct Layout {
        std::vector<Placed> placed;
        std::vector<Placed> leftOver;
        int width = 0;
        int height = 0;

        int64_t Area() const { return int64_t{width} * height; }
    };

    /// A sheet to be made for pages of one density.
    struct Planned {
        float density;
        Layout layout;
    };

    void Forget(Sheet& sheet);
    void LoadBaked(const std::vector<PicturePage*>& pages);
    /// Lays the pages out on few sheets, each of them well filled.
    std::vector<Layout> LayOut(std::vector<Placed> pages) const;
    /// The smallest sheet for all of them; those that it cannot hold are left over.
    Layout Smallest(std::span<const Placed> pages) const;
    static Layout Pack(std::span<const Placed> pages, int width, int height, int heuristic);
    /// The tallest first, each where it reaches least far down, beside or below the others,
    /// into the gaps that they leave.
    static Layout FitIntoGaps(std::span<const Placed> pages, int width, int height);
    /// The pages where they were given a place, and those left over.
    static Layout Spread(std::span<const Placed> pages,
                         std::span<const std::optional<PixelRect>> spots);
    /// In shelves from the widest down, which suits pages of about the same width.
    static Layout Shelve(std::vector<Placed> pages, int width, int height);
    /// Holds pages of this density.
    Sheet& NewSheet(int width, int height, float density = 1);
    /// Makes the sheets and loads their pages; returns those that could not be read.
    std::vector<PicturePage*> Fill(std::span<const Planned> planned);
    /// Given a sheet without a texture, so that it is neither drawn nor tried again.
    void Unloadable(PicturePage& page);
    void CatchUp(PicturePage& page);
    Sheet* SheetOf(const PicturePage& page);

    SDL_Renderer* device;
    int maxSide = 4096;
    uint32_t lastId = 0;
    /// The scene in which baked pages were last loaded, by the count of those that had ended.
    int loadedIn = -1;
    std::vector<Sheet> sheets;
};

}  // namespace korvel
