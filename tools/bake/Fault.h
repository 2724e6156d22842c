#pragma once

#include <string>

#include "engine/io/Resources.h"

namespace korvel::bake {

/// Thrown for something wrong in a source file.
struct Fault {
    Place place;
    std::string field;
    std::string reason;
};

}  // namespace korvel::bake
