/*
 * Stores bitmaps as PNG files in the data folder and decodes them back into pictures.
 */
#include "game/core/saves/SavedPictures.h"

#include <filesystem>

#include "engine/io/DataFolder.h"
#include "engine/render/Pictures.h"

namespace korvel::MyUtils {

bool SaveTextureToFile(const Bitmap& bitmap, const std::string& fileName) {
    const std::string png = bitmap.EncodePng();
    // An empty encoding counts as a failure and is not written over an earlier picture.
    return !png.empty() && DataFolder::Write(fileName, png);
}

Picture LoadTexture2D(const std::string& fileName) {
    Picture picture;
    DataFolder::Read(fileName, [&](const std::string& bytes) {
        picture = Pictures::Decode(std::filesystem::path(fileName).stem(), bytes);
        // False tells the data folder that these bytes are no usable picture.
        return static_cast<bool>(picture);
    });
    return picture;
}

}  // namespace korvel::MyUtils
