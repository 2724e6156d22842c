#pragma once

#include <memory>
#include <vector>

#include "engine/render/drawing/PictureEntry.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace korvel {

/// Keeps a texture for each page that is wanted, and for no other.
class Textures {
public:
    struct Texture {
        Ref<PicturePage> page;
        /// None if the page could not be loaded.
        std::shared_ptr<SDL_Texture> handle;
        Vec2 size{1};
    };

    explicit Textures(SDL_Renderer* device) : device(device) {}

    /// Frees before it loads, so that two scenes' textures are never held at once.
    void Refresh();
    const Texture* Find(const PicturePage* page) const;
    int Count() const { return static_cast<int>(textures.size()); }

private:
    void LoadBaked(std::span<PicturePage* const> pages);
    void CatchUp(PicturePage& page);
    /// From bands of the same width, from the top down.
    void Create(PicturePage& page, std::span<const Bitmap> bands);

    SDL_Renderer* device;
    std::vector<Texture> textures;
};

}  // namespace korvel
