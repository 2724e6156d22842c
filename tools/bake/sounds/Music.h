#pragma once

#include "bake/Bundle.h"
#include "bake/Source.h"

namespace korvel::bake {

/// Makes the seamless loop "<name>.ogg" from a tune in ABC notation.
Bundle BakeMusic(const Source& tune);

}  // namespace korvel::bake
