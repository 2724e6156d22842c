#pragma once

#include <string>

namespace korvel {

/// Words from the server as markup that is safe to show: translated if they are a term, and
/// otherwise as they stand.
std::string ServerText(const std::string& words);

}  // namespace korvel
