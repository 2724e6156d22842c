#pragma once

#include "engine/io/Mention.h"

namespace korvel::check {

/// Whether the thing exists; if not, that is reported. `root` is the top of the owner's tree.
bool Verify(const Mention& mention, const Node* root);

}  // namespace korvel::check
