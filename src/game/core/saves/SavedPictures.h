#pragma once

#include <string>

#include "engine/render/Bitmap.h"
#include "engine/render/Picture.h"

namespace korvel::MyUtils {

/// Stores a picture as PNG in the data folder; false when that failed.
bool SaveTextureToFile(const Bitmap& bitmap, const std::string& fileName);
/// The picture in a file of the data folder, named after it. Empty when it cannot be read.
Picture LoadTexture2D(const std::string& fileName);

}  // namespace korvel::MyUtils
