#pragma once

#include "engine/render/Bitmap.h"

namespace korvel::bake {

// For the bake's own files: made for speed rather than size, with no limit and no need of SDL.
Bitmap FromPng(std::string_view png);
std::string ToPng(const Bitmap& bitmap);

}  // namespace korvel::bake
