#pragma once

#include <array>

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
/// How far each corner of `box`, from the top left clockwise, can be cut off square across without
/// touching any pixel that filtering reads from its ink, in pixels along each side. None is cut
/// where it would save too little to count.
std::array<int, 4> EmptyCorners(const Bitmap& bitmap, PixelBox box);
/// A clear box about the middle of `box`, grown from its centre in step with its shape, that
/// filtering reads no ink into; empty if the centre has ink.
PixelBox EmptyMiddle(const Bitmap& bitmap, PixelBox box);
/// The tallest band of rows in which every pixel is opaque.
PixelBox OpaqueBand(const Bitmap& bitmap);
/// The largest box in which every pixel is opaque, less `inset` pixels along each side; empty if
/// nothing is left.
PixelBox SolidBox(const Bitmap& bitmap, int inset);
/// Half as wide and high, and premultiplied white wherever there is ink.
Bitmap HalfSilhouette(const Bitmap& bitmap);

}  // namespace korvel::bake
