#pragma once

#include <cstdint>
#include <string>

namespace korvel {

/// Every effect is baked as 16-bit mono at this rate, after a header of this size.
inline constexpr int soundSampleRate = 44100;
inline constexpr int soundHeaderBytes = 44;

/// The state of a voice.
struct Playback {
    uint64_t id = 0;
    std::string sound;
    bool isMusic = false;
    bool loop = false;
    double secondsLeft = 0;
    float volume = 1;
    bool muted = false;
    bool paused = false;

    std::string File() const { return sound + (isMusic ? ".ogg" : ".wav"); }
};

}  // namespace korvel
