#pragma once

#include "engine/base/NamedEnum.h"

namespace korvel {

/// Wisp, Cinder and Grom. The names are part of preference keys.
NAMED_ENUM(TypePet, none, pet1, pet2, pet3);

}  // namespace korvel
