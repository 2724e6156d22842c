/*
 * Runs the game in a window: parses the options, checks the resources, locks the data folder,
 * opens the window, builds the game and stays in the main loop until it ends. A check that fails
 * prints its reason to stderr and makes the exit code 1.
 */
#include <cstdio>
#include <random>

#include "app/DataFolderLock.h"
#include "app/Game.h"
#include "app/MainLoop.h"
#include "app/Options.h"
#include "app/SystemEnvironment.h"
#include "engine/audio/Audio.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "engine/render/Window.h"
#include "platform/Secrets.h"

namespace korvel {
namespace {

int Refuse(std::string_view reason) {
    fmt::print(stderr, "korvel: {}\n", reason);
    return 1;
}

int Play(const Options& options) {
    Log::SetThreshold(options.developer ? Log::Level::Debug : Log::Level::Warning);

    const std::string resources = Resources::DefaultFolder();
    if (!ReadFile(resources + "/scenes/Boot.xml")) {
        return Refuse(
            fmt::format("the game's resources are missing from {}; ./play builds them", resources));
    }
    // Declared before the window and the game, so it is destroyed after them and the folder stays
    // locked while they shut down.
    const DataFolderLock lock(options.dataFolder);
    if (!lock.Problem().empty()) return Refuse(lock.Problem());

    std::string problem;
    const auto window =
        Window::Open({.title = "Korvel", .fullscreen = options.fullscreen}, problem);
    if (!window) return Refuse(problem);

    // The engine needs an environment, so this one has to exist before the game and outlive it.
    SystemEnvironment environment;
    Game game({.engine = {resources, options.dataFolder, std::random_device()()},
               .developer = options.developer,
               .usesBrowser = true});
    // Known only now, since building the game decides whether a server is started.
    environment.hasLocalServer = game.HasLocalServer();
    Secrets::UseKeyring();
    Audio::OpenDevice();
    RunMainLoop(game, *window);
    return 0;
}

}  // namespace
}  // namespace korvel

int main(int argc, char** argv) {
    const auto parsed = korvel::Options::Parse(argc, argv);
    if (const int* exitCode = std::get_if<int>(&parsed)) return *exitCode;
    return korvel::Play(std::get<korvel::Options>(parsed));
}
