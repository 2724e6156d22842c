#pragma once

#include <filesystem>

#include "bake/pictures/Cut.h"

namespace korvel::bake {

inline constexpr int maxPageSide = 4096;
/// How often a picture's edge pixels are repeated around it.
inline constexpr int pictureBorder = 2;
inline constexpr int maxPictureSide = maxPageSide - 2 * pictureBorder;
/// Rows of a page in one file.
inline constexpr int bandRows = 512;

/// The resources of a folder's atlas: its index, its pages and the rigs of its figures.
Bundle PackAtlas(const std::filesystem::path& folder, Cut cut);

}  // namespace korvel::bake
