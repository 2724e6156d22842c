#pragma once

#include <string>
#include <variant>

namespace korvel {

struct Options {
    /// The options, or the exit code when the command line asked for help or was wrong.
    static std::variant<Options, int> Parse(int argc, char** argv);

    std::string dataFolder;
    bool fullscreen = false;
    bool developer = false;
};

}  // namespace korvel
