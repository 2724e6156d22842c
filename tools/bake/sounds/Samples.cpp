/*
 * Reads and writes raw float files in the machine's own byte order, and measures and scales the
 * samples in memory.
 */
#include "bake/sounds/Samples.h"

#include <algorithm>
#include <cmath>

#include "bake/Disk.h"

namespace korvel::bake {

Samples ReadSamples(const std::string& path) {
    const std::string bytes = ReadWhole(path);
    // Rounds down, so stray bytes at the end that make no whole float are dropped.
    Samples samples(bytes.size() / sizeof(float));
    bytes.copy(reinterpret_cast<char*>(samples.data()), samples.size() * sizeof(float));
    return samples;
}

void WriteSamples(const std::string& path, const Samples& samples) {
    WriteWhole(path,
               {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float)});
}

float PeakOf(const Samples& samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

bool IsSilent(const Samples& samples) {
    // This is -60 dB. Having no samples at all counts as silent too, since the peak is then 0.
    constexpr float faintest = 0.001f;
    return PeakOf(samples) < faintest;
}

void Amplify(Samples& samples, float gain) {
    for (float& sample : samples) sample *= gain;
}

}  // namespace korvel::bake
