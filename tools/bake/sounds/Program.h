#pragma once

#include <string>
#include <vector>

namespace korvel::bake {

struct ProgramResult {
    bool succeeded = false;
    /// Its standard output, and then its standard error.
    std::string said;
};

/// Runs a program from the PATH, with no shell in between. Throws when it cannot be started.
ProgramResult RunProgram(const std::vector<std::string>& arguments);

}  // namespace korvel::bake
