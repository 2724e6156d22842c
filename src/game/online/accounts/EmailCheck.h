#pragma once

#include <string_view>

namespace korvel::ExtendtionServer {

/// Lenient: it asks only that an opening quote and an opening angle bracket are closed.
bool IsValidEmail(std::string_view text);

}  // namespace korvel::ExtendtionServer
