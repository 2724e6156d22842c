#include "engine/render/drawing/Textures.h"

#include <SDL.h>

#include <future>

#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "engine/render/Pictures.h"

namespace korvel {
namespace {

/// More would be quicker still, but each holds a whole page in memory.
constexpr size_t pagesDecodedAtOnce = 3;

std::optional<Bitmap> DecodeFile(const std::string& path) {
    return Bitmap::Decode(ReadFile(path).value_or(""));
}

void UploadRows(SDL_Texture* texture, const Bitmap& bitmap, int from, int to) {
    if (!texture || from >= to) return;
    const SDL_Rect rows{0, from, bitmap.width, to - from};
    SDL_UpdateTexture(texture, &rows, &bitmap.At(0, from), bitmap.width * 4);
}

}  // namespace

void Textures::Refresh() {
    std::erase_if(textures,
                  [](const Texture& texture) { return !texture.page || !texture.page->wanted; });
    std::vector<PicturePage*> missing;
    for (const auto& page : Pictures::Current().Pages()) {
        if (!page->wanted) continue;
        if (page->file.empty()) {
            CatchUp(*page);
        } else if (!Find(page.get())) {
            missing.push_back(page.get());
        }
    }
    for (size_t i = 0; i < missing.size(); i += pagesDecodedAtOnce)
        LoadBaked(std::span(missing).subspan(i, std::min(pagesDecodedAtOnce, missing.size() - i)));
}

const Textures::Texture* Textures::Find(const PicturePage* page) const {
    const auto found = std::ranges::find_if(
        textures, [page](const Texture& texture) { return texture.page == page; });
    return found == textures.end() ? nullptr : &*found;
}

void Textures::LoadBaked(std::span<PicturePage* const> pages) {
    std::vector<std::vector<std::future<std::optional<Bitmap>>>> decoding;
    for (const PicturePage* page : pages) {
        auto& bands = decoding.emplace_back();
        bands.push_back(std::async(std::launch::async, DecodeFile, Resources::PathOf(page->file)));
        for (const std::string& band : page->bands)
            bands.push_back(std::async(std::launch::async, DecodeFile, Resources::PathOf(band)));
    }
    for (size_t i = 0; i < pages.size(); ++i) {
        std::vector<Bitmap> bands;
        for (auto& band : decoding[i]) {
            std::optional<Bitmap> bitmap = band.get();
            if (bitmap && (bands.empty() || bitmap->width == bands[0].width))
                bands.push_back(std::move(*bitmap));
        }
        if (bands.size() == decoding[i].size()) {
            Create(*pages[i], bands);
        } else {
            Log::Error("the resource {} is missing or damaged", pages[i]->file);
            textures.push_back({pages[i]});
        }
    }
}

void Textures::CatchUp(PicturePage& page) {
    const Texture* texture = Find(&page);
    if (texture && texture->size == Vec2(page.bitmap.width, page.bitmap.height)) {
        UploadRows(texture->handle.get(), page.bitmap, page.changedFrom, page.changedTo);
    } else {
        std::erase_if(textures, [&](const Texture& old) { return old.page == &page; });
        Create(page, std::span(&page.bitmap, 1));
    }
    page.changedFrom = page.changedTo = 0;
}

void Textures::Create(PicturePage& page, std::span<const Bitmap> bands) {
    int height = 0;
    for (const Bitmap& band : bands) height += band.height;
    const int width = bands[0].width;
    Texture& texture = textures.emplace_back(Texture{page, nullptr, Vec2(width, height)});
    SDL_Texture* handle =
        SDL_CreateTexture(device, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!handle) return Log::Warning("cannot make a texture: {}", SDL_GetError());
    texture.handle.reset(handle, SDL_DestroyTexture);
    SDL_SetTextureScaleMode(handle, SDL_ScaleModeLinear);
    int top = 0;
    for (const Bitmap& band : bands) {
        const SDL_Rect rows{0, top, width, band.height};
        SDL_UpdateTexture(handle, &rows, band.pixels.data(), width * 4);
        top += band.height;
    }
}

}  // namespace korvel
