#pragma once

#include <filesystem>

namespace korvel::check {

/// Reports each `Tr("...")` in the sources below the folder whose text is not a term.
void CheckTermsInCode(const std::filesystem::path& folder);

}  // namespace korvel::check
