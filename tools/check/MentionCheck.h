#pragma once

#include "engine/io/Mention.h"

namespace korvel::check {

/// Whether the thing exists; if not, that is reported.
bool Verify(const Mention& mention);

}  // namespace korvel::check
