#pragma once

#include <functional>
#include <string>

#include "engine/io/Resources.h"

namespace korvel::bake {

/// Thrown for something wrong in a source file.
struct Fault {
    Place place;
    std::string field;
    std::string reason;
};

/// Thrown to give up work whose faults have been reported already.
struct Abandoned {};

/// Works on every index in parallel and reports each one's fault. False if any failed.
bool AttemptEach(size_t count, const std::function<void(size_t)>& work);

}  // namespace korvel::bake
