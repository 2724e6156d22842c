/*
 * Turns the command line into `Options`, or into an exit code when parsing ends early. The default
 * data folder is worked out first, so that the help can show it and --data-dir can replace it.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>

#include "engine/base/Version.h"

namespace korvel {
namespace {

std::string DefaultDataFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is passed over. With HOME=/home/a the fallback is
    // /home/a/.local/share/korvel.
    if (data && data[0] == '/') return std::string(data) + "/korvel";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/.local/share/korvel";
}

}  // namespace

std::variant<Options, int> Options::Parse(int argc, char** argv) {
    Options options{.dataFolder = DefaultDataFolder()};
    CLI::App app("Korvel: five wardens walk a dark road to light its lantern towers again.",
                 "korvel");
    app.add_option("--data-dir", options.dataFolder, "Where saves and settings are kept")
        ->type_name("DIR")
        ->capture_default_str();
    app.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    app.add_flag("--dev", options.developer, "Open the developer panels and print the whole log");
    app.set_version_flag("--version", std::string("Korvel ") + ProgramVersion());
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Requests for help or the version arrive here as well: `exit` prints their text and
        // returns 0, but a nonzero code for a real mistake.
        return app.exit(error);
    }
    return options;
}

}  // namespace korvel
