/*
 * Bakes a tune in ABC notation into an Ogg loop. The text goes through abc2midi to a MIDI file,
 * which fluidsynth performs as raw floats, while MidiLength tells from the same file how long the
 * music is. The performance is folded to that length, normalized and encoded by sox. The steps
 * hand their results on as files in one temporary folder.
 */
#include "bake/sounds/Music.h"

#include <cmath>
#include <cstdio>

#include "bake/Disk.h"
#include "bake/Fault.h"
#include "bake/sounds/MidiLength.h"
#include "bake/sounds/Program.h"
#include "bake/sounds/Samples.h"
#include "engine/audio/Playback.h"
#include "engine/base/Strings.h"
#include "engine/io/TemporaryFolder.h"

namespace korvel::bake {
namespace {

constexpr const char* soundFont = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";
constexpr int channels = 2;
/// -19 dB on average, unless that would take a peak past -1 dB.
constexpr float wantedLoudness = 0.11f;
constexpr float highestPeak = 0.89f;

// Failures are put on the tune's first line under the program's name. On success the output is
// returned, since it may still hold complaints.
std::string Run(const Source& tune, const std::vector<std::string>& command) {
    const ProgramResult result = RunProgram(command);
    if (!result.succeeded) throw Fault{{tune.file, 1}, command[0], std::string(Trim(result.said))};
    return result.said;
}

/// A warning counts too: it is mostly a bar of the wrong length, which puts the voices out of step.
void RefuseComplaints(const Source& tune, std::string_view said) {
    for (const std::string_view line : Split(said, "\n")) {
        if (!line.starts_with("Error") && !line.starts_with("Warning")) continue;
        Place place{tune.file, 1};
        // A complaint that does not say where keeps the first line.
        // NOLINTNEXTLINE(cert-err34-c)
        std::sscanf(std::string(line).c_str(), "%*s in line-char %d", &place.line);
        throw Fault{place, "ABC", std::string(Trim(line.substr(line.find(':') + 1)))};
    }
}

void WriteMidi(const Source& tune, const std::string& midi) {
    const std::string abc = midi + ".abc";
    WriteWhole(abc, tune.text);
    RefuseComplaints(tune, Run(tune, {"abc2midi", abc, "-o", midi}));
    // The exit status alone does not prove that a file was written.
    if (!std::filesystem::exists(midi)) throw Fault{{tune.file, 1}, "ABC", "there is no tune"};
}

Samples Perform(const Source& tune, const std::string& midi) {
    const std::string raw = midi + ".raw";
    // The empty configuration file keeps the machine's own fluidsynth settings out of the result.
    Run(tune,
        {"fluidsynth", "-niq", "-f", "/dev/null", "-o", "synth.dynamic-sample-loading=1", "-r",
         std::to_string(soundSampleRate), "-T", "raw", "-O", "float", "-F", raw, soundFont, midi});
    return ReadSamples(raw);
}

// Adds whatever rings on past the last bar to the start, where it would be heard when the loop
// comes round.
Samples FoldIntoLoop(const Samples& performance, double seconds) {
    // Rounded to whole frames before the channels are counted, so that wrapping never swaps left
    // and right. In a loop of 10 frames, or 20 floats, sample 23 lands on sample 3, and both are
    // right.
    Samples loop(static_cast<size_t>(std::lround(seconds * soundSampleRate)) * channels);
    // The remainder below would divide by zero. An empty loop counts as silent, which BakeMusic
    // refuses.
    if (loop.empty()) return loop;
    for (size_t i = 0; i < performance.size(); ++i) loop[i % loop.size()] += performance[i];
    return loop;
}

// Needs sound that is not silent, as it divides by both loudness and peak. A loudness of 0.05 asks
// for a gain of 2.2, but with a peak of 0.6 only about 1.48 is allowed.
void Normalize(Samples& samples) {
    double energy = 0;
    for (const float sample : samples) energy += sample * sample;
    const auto loudness =
        static_cast<float>(std::sqrt(energy / static_cast<double>(samples.size())));
    Amplify(samples, std::min(wantedLoudness / loudness, highestPeak / PeakOf(samples)));
}

}  // namespace

Bundle BakeMusic(const Source& tune) {
    const TemporaryFolder folder;
    const std::string midi = folder.Path() + "/tune.mid";
    WriteMidi(tune, midi);

    Samples loop = FoldIntoLoop(Perform(tune, midi), MidiLength(ReadWhole(midi)));
    if (IsSilent(loop)) throw Fault{{tune.file, 1}, "ABC", "the tune is silent"};
    Normalize(loop);

    const std::string raw = folder.Path() + "/loop.f32";
    const std::string ogg = folder.Path() + "/loop.ogg";
    WriteSamples(raw, loop);
    Run(tune, {"sox", "-R", "-r", std::to_string(soundSampleRate), "-c", std::to_string(channels),
               raw, "-C", "4", ogg});
    return {{tune.Name() + ".ogg", ReadWhole(ogg)}};
}

}  // namespace korvel::bake
