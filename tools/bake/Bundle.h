#pragma once

#include <map>
#include <string>

namespace korvel::bake {

/// The bytes of several files, by name.
using Bundle = std::map<std::string, std::string>;

}  // namespace korvel::bake
