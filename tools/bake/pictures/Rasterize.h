#pragma once

#include "bake/pictures/Cutout.h"
#include "engine/render/Bitmap.h"

namespace korvel::bake {

/// The cutout's whole frame, with nothing in it but the cutout's own shapes.
Bitmap Rasterize(const Drawing& drawing, const Cutout& cutout);

}  // namespace korvel::bake
