#pragma once

#include "bake/Bundle.h"
#include "bake/Source.h"

namespace korvel::bake {

/// Makes "<name>.wav" from a sox recipe.
Bundle BakeEffect(const Source& recipe);

}  // namespace korvel::bake
