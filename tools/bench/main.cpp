// How fast and how lean the game is, measured against a bare window on the same machine, so
// that the figures mean the same on a slow machine and on a fast one.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <map>
#include <optional>
#include <string>

#include "bench/Phases.h"
#include "bench/Samples.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"

namespace korvel {
namespace {

/// What a phase printed, and when its first frame was drawn.
struct PhaseResult {
    // A name that the phase prints twice keeps its last value.
    std::map<std::string, double> values;
    std::optional<double> drawnAfterMs;

    // A missing figure ends the run here, where a default of 0 would slip unnoticed into the
    // ratios that RunAll prints.
    double operator[](const std::string& name) const {
        const auto found = values.find(name);
        if (found == values.end()) throw std::runtime_error("a phase did not report " + name);
        return found->second;
    }
};

/// Runs a phase in a new process of this program, timed from the moment it is started.
PhaseResult RunPhase(const std::string& self, const BenchPhase& phase) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) throw std::runtime_error("cannot make a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's standard output becomes the write end of the pipe. The read end is closed in the
    // child, as only this process reads.
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);

    const std::string level = std::to_string(phase.level);
    const std::string enemies = std::to_string(phase.enemies);
    const std::string frames = std::to_string(phase.frames);
    // These pointers borrow from `self`, `phase.name` and the three strings above, so all of those
    // must live until posix_spawn returns. The null marks the end of the list.
    std::vector<const char*> arguments = {
        self.c_str(), "--phase",       phase.name.c_str(), "--level",      level.c_str(),
        "--enemies",  enemies.c_str(), "--frames",         frames.c_str(), nullptr};
    // Read before the spawn, so that the time to the first frame includes creating the process and
    // loading the program.
    const BenchClock::time_point start = BenchClock::now();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, self.c_str(), &actions, nullptr,
                                    const_cast<char* const*>(arguments.data()), environ);
    posix_spawn_file_actions_destroy(&actions);
    // This process must let go of its own copy of the write end. While any copy is open the pipe
    // has no end, and the reading loop below would wait forever after the child is done.
    close(pipeEnds[1]);
    if (spawned != 0) throw std::runtime_error("cannot start a phase");

    PhaseResult result;
    FILE* output = fdopen(pipeEnds[0], "r");
    char line[256];
    while (std::fgets(line, sizeof line, output)) {
        const std::string_view text = Trim(line);
        if (text == "drawn") {
            // Taken when the line arrives, not when it was printed. Output to a pipe is buffered
            // by default, so a phase has to flush `drawn` for this time to mean anything.
            result.drawnAfterMs = MillisecondsSince(start);
            continue;
        }
        // `frame_ms 4.125` is stored as 4.125 under `frame_ms`. A line without a space, or with
        // something other than a number after the first one, is passed over.
        const size_t space = text.find(' ');
        if (space == std::string_view::npos) continue;
        if (const auto value = ParseNumber<double>(text.substr(space + 1)))
            result.values[std::string(text.substr(0, space))] = *value;
    }
    // The output is read to its end before the wait: a child that filled the pipe while nobody
    // read would block, and waiting for it would never finish.
    std::fclose(output);
    int status = 0;
    waitpid(child, &status, 0);
    // A phase that was killed by a signal fails here too, not just one that returned an error.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("the phase " + phase.name + " failed");
    return result;
}

void Print(std::string_view name, double value) {
    fmt::print("{} {:.3f}\n", name, value);
    std::fflush(stdout);
}

// Phases run one after another, so that they do not compete for the machine, and nothing is
// printed until all of them have succeeded.
int RunAll(const std::string& self, const BenchPhase& given) {
    const auto phase = [&](std::string name, int enemies, int frames) {
        // Copied from what was given, so that the level reaches each phase unchanged.
        BenchPhase each = given;
        each.name = std::move(name);
        each.enemies = enemies;
        each.frames = frames;
        return RunPhase(self, each);
    };
    const PhaseResult bare = phase("bare", 0, 0);
    const PhaseResult reference = phase("reference", 0, given.frames);
    const PhaseResult title = phase("title", 0, 0);
    const PhaseResult battle = phase("battle", given.enemies, given.frames);
    const PhaseResult few = phase("steps", given.enemies, given.frames / 2);
    // The same steps with ten times the crowd, to see how the cost grows. By default that is 300
    // frames at 40 and at 400 enemies: a `step_growth` near 10 means a cost in proportion to the
    // enemies, near 100 one that grows with their square.
    const PhaseResult many = phase("steps", given.enemies * 10, given.frames / 2);
    if (!bare.drawnAfterMs || !title.drawnAfterMs)
        throw std::runtime_error("a window never showed its first frame");

    const double referenceFrame = reference["frame_ms"];
    Print("reference_frame_ms", referenceFrame);
    Print("battle_frame_ms", battle["frame_median_ms"]);
    // A median battle frame of 6 ms against a reference of 4 ms prints 1.500.
    Print("frame_vs_reference", battle["frame_median_ms"] / referenceFrame);
    Print("step_vs_reference", battle["step_p99_ms"] / referenceFrame);
    Print("worst_frame_vs_median", battle["frame_p999_ms"] / battle["frame_median_ms"]);
    Print("step_growth", many["step_median_ms"] / few["step_median_ms"]);
    Print("draw_calls", battle["draw_calls"]);
    Print("triangles_median", battle["triangles_median"]);
    Print("start_vs_bare", *title.drawnAfterMs / *bare.drawnAfterMs);
    Print("memory_over_bare_mib", battle["memory_mib"] - bare["memory_mib"]);
    Print("enemies_alive", battle["enemies_alive"]);
    return 0;
}

int Main(int argc, char** argv) {
    CLI::App app("Measures the game's speed and memory against a bare window.", "korvel-bench");
    BenchPhase phase;
    app.add_option("--level", phase.level, "The campaign level of the heavy battle")
        ->check(CLI::Range(1, 100));
    app.add_option("--enemies", phase.enemies, "Kept alive at once")->check(CLI::Range(0, 4000));
    app.add_option("--frames", phase.frames, "Measured in each loop")->check(CLI::Range(0, 10000));
    // An empty group keeps the option out of the help text; RunPhase is what passes it.
    app.add_option("--phase", phase.name)->group("");
    // On a bad option, or for `--help`, this macro prints and returns from Main.
    CLI11_PARSE(app, argc, argv);
    Log::SetThreshold(Log::Level::Error);

    try {
        // Without `--phase` this process is the parent that measures. The path leads to the
        // running program whatever the working directory, and each child comes back through Main
        // with a phase named.
        if (phase.name.empty()) return RunAll("/proc/self/exe", phase);
        if (phase.name == "bare") return RunBareWindow();
        if (phase.name == "reference") return RunReferenceLoop(phase);
        if (phase.name == "title") return RunTitle();
        if (phase.name == "battle") return RunHeavyBattle(phase, true);
        if (phase.name == "steps") return RunHeavyBattle(phase, false);
    } catch (const std::exception& failure) {
        // Errors go to the error stream, apart from the figures. In a child, the 1 returned here
        // is what makes the parent's RunPhase throw.
        fmt::print(stderr, "korvel-bench: {}\n", failure.what());
        return 1;
    }
    fmt::print(stderr, "korvel-bench: no such phase: {}\n", phase.name);
    return 1;
}

}  // namespace
}  // namespace korvel

// A fault that throws ends a run, which is the report it needs.
int main(int argc, char** argv) {  // NOLINT(bugprone-exception-escape)
    return korvel::Main(argc, argv);
}
