/*
 * Bakes a sound effect from a recipe with one sox step to a line. ReadSteps checks the order,
 * layers first and at most one master at the end, and the Mixer then runs sox for each step.
 * Layers are added up in memory as floats, the master's effects are applied to the whole mix, and
 * FinishWav writes the result as 16-bit WAV. Whatever goes wrong in a step is thrown as a Fault at
 * that step's line.
 */
#include "bake/sounds/Effect.h"

#include <fmt/core.h>

#include <sstream>

#include "bake/Disk.h"
#include "bake/Fault.h"
#include "bake/sounds/Program.h"
#include "bake/sounds/Samples.h"
#include "engine/audio/Playback.h"
#include "engine/base/Strings.h"
#include "engine/io/TemporaryFolder.h"

namespace korvel::bake {
namespace {

constexpr int maxSeconds = 30;
// Just under 1, so that a peak resting at the limit counts as clipping too.
constexpr float fullScale = 0.999f;
/// Leaves the master line's effects room to add to the mix.
constexpr float loudestMasterInput = 0.5f;

struct Step {
    Place place;
    std::string kind;
    std::vector<std::string> effects;

    [[noreturn]] void Fail(std::string reason) const {
        throw Fault{place, kind, std::move(reason)};
    }
};

std::vector<Step> ReadSteps(const Source& recipe) {
    std::vector<Step> steps;
    std::istringstream lines(recipe.text);
    Place place{recipe.file};
    for (std::string line; std::getline(lines, line);) {
        // Counted before blank lines are skipped, so that faults point at the line as an editor
        // shows it.
        ++place.line;
        const auto words = Split(std::string_view(line).substr(0, line.find('#')));
        if (words.empty()) continue;
        Step step{place, std::string(words[0]), {words.begin() + 1, words.end()}};
        if (step.kind != "layer" && step.kind != "master") step.Fail("expected layer or master");
        if (!steps.empty() && steps.back().kind == "master")
            step.Fail("nothing may follow the master");
        steps.push_back(std::move(step));
    }
    if (steps.empty()) throw Fault{{recipe.file, 1}, "layer", "a recipe needs at least one"};
    return steps;
}

// Cuts sox's output down to one line: "sox FAIL trim: bad position" becomes "trim: bad position".
// Without the mark the first line is taken as it is. The result is a view into the argument.
std::string_view Complaint(std::string_view said) {
    constexpr std::string_view mark = "FAIL ";
    if (const size_t at = said.find(mark); at != said.npos) said.remove_prefix(at + mark.size());
    return said.substr(0, said.find('\n'));
}

class Mixer {
public:
    void AddLayer(const Step& step) {
        const Samples layer = RunSox(step, "-n");
        if (IsSilent(layer)) step.Fail("is silent");
        // The mix only ever grows, and the new part is zero. All layers start together, and a
        // shorter one simply ends earlier.
        mix.resize(std::max(mix.size(), layer.size()));
        for (size_t i = 0; i < layer.size(); ++i) mix[i] += layer[i];
    }

    void Master(const Step& step) {
        const float peak = PeakOf(mix);
        // A peak of 2 is scaled by 0.25. A quieter mix is left alone, not raised.
        if (peak > loudestMasterInput) Amplify(mix, loudestMasterInput / peak);
        WriteSamples(mixFile, mix);
        mix = RunSox(step, mixFile);
    }

    std::string FinishWav(const Step& last) const {
        if (IsSilent(mix)) last.Fail("the sound is silent");
        // Checked while the samples are still floats, which can go past 1. The 16-bit file could
        // not hold such peaks.
        if (PeakOf(mix) >= fullScale) last.Fail("the sound clips; lower its gain");
        WriteSamples(mixFile, mix);
        const std::string wav = folder.Path() + "/sound.wav";
        // With -R and -D sox uses repeatable random numbers and adds no dither, so the same mix
        // gives the same samples.
        const ProgramResult result =
            RunProgram({"sox", "-R", "-D", "-r", rate, "-c", "1", mixFile, "-b", "16", wav});
        if (!result.succeeded) last.Fail(std::string(Complaint(result.said)));
        return ReadWhole(wav);
    }

private:
    Samples RunSox(const Step& step, const std::string& input) const {
        const std::string output = folder.Path() + "/step.f32";
        // The silence that a layer starts from is endless unless it is trimmed.
        std::vector<std::string> command{"sox", "-R",   "-r",   rate, "-c",
                                         "1",   input,  "-r",   rate, "-c",
                                         "1",   output, "trim", "0",  std::to_string(maxSeconds)};
        // The step's effects come after the trim, so an echo or a repeat can still make the sound
        // longer than the limit.
        command.insert(command.end(), step.effects.begin(), step.effects.end());
        const ProgramResult result = RunProgram(command);
        if (!result.succeeded) step.Fail(std::string(Complaint(result.said)));
        // Sox only warns about clipping and still exits with success, so its words have to be
        // searched.
        if (step.kind == "master" && result.said.find("clipped") != std::string::npos)
            step.Fail("the sound clips; lower its gain");

        Samples samples = ReadSamples(output);
        // An endless layer is cut at exactly the limit, so reaching it already counts as not
        // ending.
        if (samples.size() >= size_t{maxSeconds} * soundSampleRate)
            step.Fail(fmt::format("does not end within {} seconds", maxSeconds));
        return samples;
    }

    // Must be declared before mixFile, which is built from its path.
    const TemporaryFolder folder;
    const std::string mixFile = folder.Path() + "/mix.f32";
    const std::string rate = std::to_string(soundSampleRate);
    Samples mix;
};

}  // namespace

Bundle BakeEffect(const Source& recipe) {
    const std::vector<Step> steps = ReadSteps(recipe);
    Mixer mixer;
    for (const Step& step : steps) step.kind == "layer" ? mixer.AddLayer(step) : mixer.Master(step);
    // ReadSteps never returns an empty list, so there is a last step to blame.
    return {{recipe.Name() + ".wav", mixer.FinishWav(steps.back())}};
}

}  // namespace korvel::bake
