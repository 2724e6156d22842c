#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace korvel {

/// The interface's smallest readable text, in pixels of the 1280x720 screen.
inline constexpr float smallestTextSize = 17;

/// The shown texts on or below the node that are cut even at their smallest size, or drawn
/// smaller than anyone reads, each with its path and what is wrong with it.
std::vector<std::string> UnfitTexts(Node& node);

}  // namespace korvel
