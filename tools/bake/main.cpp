/*
 * The command line program that bakes an assets folder into a resources folder. It reads the
 * sources, plans the jobs, runs them in parallel against the output, and then tidies the output
 * and the cache. The jobs refer to the sources and the cache, so both are declared before them and
 * outlive them. Reported faults and standard exceptions both end in a failing exit status.
 */
#include <cstdlib>
#include <exception>

#include "bake/Fault.h"
#include "bake/Job.h"
#include "bake/Output.h"
#include "engine/base/Log.h"

/// The drawing libraries keep their font and thread caches until the process ends.
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0";
}

namespace korvel::bake {
namespace {

bool Bake(const std::string& assets, const std::string& resources) {
    const std::vector<Source> sources = ReadSources(assets);
    const Cache cache(Cache::DefaultFolder());
    const std::vector<Job> jobs = PlanJobs(sources, cache);

    Output output(resources);
    const bool succeeded = AttemptEach(jobs.size(), [&](size_t i) { output.Update(jobs[i]); });
    // This runs even after reported faults, so that the jobs that succeeded are listed and can be
    // skipped next time.
    output.Finish();
    cache.Prune();
    return succeeded;
}

}  // namespace
}  // namespace korvel::bake

int main(int argc, char** argv) {
    try {
        if (argc != 3) throw std::invalid_argument("usage: korvel-bake ASSETS RESOURCES");
        return korvel::bake::Bake(argv[1], argv[2]) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        korvel::Log::Error("{}", error.what());
        return EXIT_FAILURE;
    }
}
