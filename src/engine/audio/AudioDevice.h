#pragma once

#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Limiter.h"
#include "engine/audio/Playback.h"

namespace korvel {

/// Makes voices audible. It only follows their state, and never decides it.
class AudioDevice {
public:
    /// Nothing, and a warning, when the machine cannot play sound.
    static std::unique_ptr<AudioDevice> Open();
    ~AudioDevice();

    void Start(const Playback& playback);
    /// Takes over the voice's volume, mute and pause.
    void Adjust(const Playback& playback);
    void Stop(const Playback& playback);

private:
    AudioDevice();

    void StartMusic(const Playback& playback);
    void StartEffect(const Playback& playback);
    Mix_Chunk* LoadEffect(const std::string& file);
    int FreeChannel();
    /// Negative when the voice has none.
    int ChannelOf(const Playback& playback) const;

    std::map<std::string, Mix_Chunk*> effects;
    Mix_Music* music = nullptr;
    /// The id of the voice that last had each channel.
    std::vector<uint64_t> channelOwners;
    Limiter limiter;
};

}  // namespace korvel
