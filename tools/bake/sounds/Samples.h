#pragma once

#include <string>
#include <vector>

namespace korvel::bake {

/// Sound at `soundSampleRate`, with full scale at 1.
using Samples = std::vector<float>;

/// These files hold nothing but the floats.
Samples ReadSamples(const std::string& path);
void WriteSamples(const std::string& path, const Samples& samples);

float PeakOf(const Samples& samples);
bool IsSilent(const Samples& samples);
void Amplify(Samples& samples, float gain);

}  // namespace korvel::bake
