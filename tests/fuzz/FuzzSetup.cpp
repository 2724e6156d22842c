/*
 * Holds what the fuzz targets keep from one input to the next: a log listener that aborts on
 * errors, the bare services and the running game, each created at its first use. SetUp and Game
 * arm the listener before they create anything, so an error during creation aborts too.
 * EmptyDataFolder and DataFolderPath use the services without a check, so SetUp has to come before
 * them, while the functions on the game's files call Game themselves.
 */
#include "tests/fuzz/FuzzSetup.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "engine/base/Environment.h"
#include "engine/base/Log.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "engine/io/TemporaryFolder.h"
#include "playtest/Command.h"
#include "playtest/Playtest.h"

namespace korvel::fuzz {
namespace {

struct Aborting {
    Aborting() { Log::SetThreshold(Log::Level::Error); }

    Log::Listener abortOnError{[](Log::Level level, std::string_view line) {
        if (level != Log::Level::Error) return;
        fmt::print(stderr, "logged error: {}\n", line);
        std::abort();
    }};
};

// Members are built from top to bottom, and the data folder takes its path from the temporary
// folder, which therefore has to stay above it.
struct Services {
    SimulatedEnvironment environment;
    Resources resources{ResourceFolder()};
    TemporaryFolder folder;
    DataFolder dataFolder{folder.Path(), false};
};

// The folder comes first because the game is given its path.
struct Playing {
    TemporaryFolder folder;
    Playtest test{{.game = {.engine = {.resourceFolder = ResourceFolder(),
                                       .dataFolder = folder.Path(),
                                       .seed = 1,
                                       .syncWrites = false}},
                   .fps = 30}};
};

// Never destroyed, since the log that they listen to may go first as the program ends.
Aborting* aborting = nullptr;
Services* services = nullptr;
Playing* playing = nullptr;

}  // namespace

void AbortOnLoggedError() {
    if (!aborting) aborting = new Aborting;
}

std::string ResourceFolder() {
    return KORVEL_FUZZ_RESOURCES;
}

void SetUp() {
    AbortOnLoggedError();
    if (!services) services = new Services;
}

void EmptyDataFolder() {
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty loop instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(services->folder.Path(), error))
        std::filesystem::remove_all(entry.path(), error);
}

const std::string& DataFolderPath() {
    return services->folder.Path();
}

Playtest& Game() {
    AbortOnLoggedError();
    if (!playing) {
        playing = new Playing;
        playing->test.Relaunch();
    }
    return playing->test;
}

void ForgetSaves() {
    // Quits first, so that the files are removed while no game is running. The game stays down
    // afterwards until the caller relaunches it.
    Game().Finish();
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(playing->folder.Path(), error)) {
        if (entry.path().filename() != "server") std::filesystem::remove_all(entry.path(), error);
    }
}

void PutGameFile(const std::string& file, std::string_view bytes) {
    // Called for its effect alone: it creates the object whose folder the next line uses.
    Game();
    std::ofstream(playing->folder.Path() + "/" + file, std::ios::binary) << bytes;
}

std::optional<std::string> GameFile(const std::string& file) {
    Game();
    return ReadFile(playing->folder.Path() + "/" + file);
}

void Try(Playtest& game, std::initializer_list<std::string_view> lines) {
    // A Failure skips the lines that remain and goes no further; an exception of another type
    // still reaches the caller.
    try {
        for (std::string_view line : lines) RunLine(game, std::string(line));
    } catch (const Failure&) {
        // An error in the log has aborted already; anything else is the script's own trouble.
    }
}

}  // namespace korvel::fuzz
