#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/base/Service.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Picture.h"
#include "engine/render/drawing/PictureEntry.h"

namespace korvel {

/// Knows every picture and the page that it is on. It needs no window: the renderer makes textures
/// of the pages that are wanted.
class Pictures : public Service<Pictures> {
public:
    /// Makes a picture, or replaces the one of this name, for the rest of the run. The bitmap has
    /// straight alpha; a pixel is a drawing unit and the origin is the centre.
    static Picture Add(const std::string& name, Bitmap bitmap);
    /// The same from PNG or JPEG bytes. An empty picture if they cannot be read.
    static Picture Decode(const std::string& name, std::string_view bytes);
    /// For many small pictures such as glyphs, which share pages and so are drawn in one batch.
    /// The bitmap has straight alpha and covers `frame`: drawing units around the origin, y up.
    static Picture Pack(const std::string& name, Bitmap bitmap, Rect frame);

    /// Reads the index of the picture's atlas if need be. Entries last for the run.
    const PictureEntry* Find(const std::string& name);
    const std::vector<std::unique_ptr<PicturePage>>& Pages() const { return pages; }
    /// At the end of a scene: the pages that the next one does not ask for lose their textures.
    void ForgetWanted();
    /// How many scenes have ended.
    int ScenesEnded() const { return scenesEnded; }

private:
    /// Where the next packed picture goes.
    struct Shelf {
        PicturePage* page = nullptr;
        int x = 0;
        int y = 0;
        int height = 0;
    };

    void ReadIndex(const std::string& file);
    PicturePage& NewPage();
    PixelRect Reserve(int width, int height);

    std::unordered_map<std::string, PictureEntry> entries;
    std::unordered_set<std::string> foldersSearched;
    std::vector<std::unique_ptr<PicturePage>> pages;
    Shelf shelf;
    int scenesEnded = 0;
};

}  // namespace korvel
