#pragma once

#include <vector>

#include "bake/Cache.h"
#include "engine/io/BakedContent.h"
#include "engine/render/Bitmap.h"

namespace korvel::bake {

/// A picture that has no place on a page yet.
struct LoosePicture {
    BakedPicture record;
    Bitmap ink;
};

/// What drawings are cut into.
struct Cut {
    std::vector<LoosePicture> pictures;
    Bundle rigs;
};

/// Draws only those that the cache does not have.
Cut CutDrawings(const std::vector<const Source*>& drawings, const Cache& cache);

}  // namespace korvel::bake
