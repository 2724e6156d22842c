#pragma once

#include "engine/scene/Node.h"

namespace korvel::Extension {

/// Destroys every child, at the end of the frame.
Node& Clear(Node& parent);
/// Gives every child back to the pool, which destroys those that are not its own.
Node& HideChild(Node& parent);

}  // namespace korvel::Extension
