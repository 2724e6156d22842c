#include <cstdlib>
#include <set>

#include "check/TermsInCode.h"
#include "check/TreeCheck.h"
#include "engine/Engine.h"
#include "engine/base/Environment.h"
#include "engine/io/ContentRule.h"
#include "engine/io/TemporaryFolder.h"
#include "engine/ui/Terms.h"

namespace korvel::check {
namespace {

void CheckContent(const std::string& resources, const std::string& sources) {
    const SimulatedEnvironment environment;
    const TemporaryFolder dataFolder;
    // It listens from the start, because the engine reads some content as it comes up.
    TreeCheck trees;
    const Engine engine({resources, dataFolder.Path()});

    // Reading the terms is what checks their languages and parameters.
    Terms::All();
    for (const ContentRule::Check rule : ContentRule::All()) rule();
    trees.Run();
    CheckTermsInCode(sources);
}

}  // namespace
}  // namespace korvel::check

int main(int argc, char** argv) {
    using namespace korvel;
    if (argc != 3) {
        Log::Error("usage: korvel-check RESOURCES SOURCES");
        return EXIT_FAILURE;
    }

    // A fault in a style is met again in every tree that uses it, but is told only once.
    std::set<std::string> faults;
    Log::StopPrinting();
    const Log::Listener printer([&](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error && faults.emplace(line).second)
            fmt::print(stderr, "error: {}\n", line);
    });
    check::CheckContent(argv[1], argv[2]);
    return faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
