#pragma once

#include "engine/render/Bitmap.h"

namespace korvel::bake {

struct PixelBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// The box round all ink, with one clear pixel about it where there is room, which keeps the edges
/// smooth when the picture is turned. Without ink it is a single pixel.
PixelBox InkBox(const Bitmap& bitmap);
/// The tallest band of rows in which every pixel is opaque.
PixelBox OpaqueBand(const Bitmap& bitmap);
/// Half as wide and high, and premultiplied white wherever there is ink.
Bitmap HalfSilhouette(const Bitmap& bitmap);

}  // namespace korvel::bake
