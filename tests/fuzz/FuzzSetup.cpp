#include "tests/fuzz/FuzzSetup.h"

#include <cstdlib>
#include <filesystem>

#include "engine/base/Environment.h"
#include "engine/base/Log.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Resources.h"
#include "engine/io/TemporaryFolder.h"

namespace korvel::fuzz {
namespace {

struct Services {
    Log::Listener abortOnError{[](Log::Level level, std::string_view line) {
        if (level != Log::Level::Error) return;
        fmt::print(stderr, "logged error: {}\n", line);
        std::abort();
    }};
    SimulatedEnvironment environment;
    Resources resources{KORVEL_FUZZ_RESOURCES};
    TemporaryFolder folder;
    DataFolder dataFolder{folder.Path(), false};
};

/// Never destroyed, since the log that it listens to may go first as the program ends.
Services* services = nullptr;

}  // namespace

void SetUp() {
    if (services) return;
    Log::SetThreshold(Log::Level::Error);
    services = new Services;
}

void EmptyDataFolder() {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(services->folder.Path(), error))
        std::filesystem::remove_all(entry.path(), error);
}

const std::string& DataFolderPath() {
    return services->folder.Path();
}

}  // namespace korvel::fuzz
