#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/Playback.h"
#include "engine/audio/Voice.h"
#include "engine/base/Service.h"

namespace korvel {

class AudioDevice;

/// Any number of effect voices and one music voice. They follow real time and outlast scenes, and
/// they behave the same with and without a device. A sound is named like its source:
/// "sounds/click".
class Audio : public Service<Audio> {
public:
    Audio();
    ~Audio();

    /// Makes the voices audible from now on. If that fails there is one warning and a silent game.
    static void OpenDevice();

    /// Whether there is an effect or a piece of music of this name.
    static bool HasSound(const std::string& sound);

    /// Starts an effect on a voice of its own. An unknown sound is an error.
    static Voice Play(const std::string& sound, float volume = 1, bool loop = false);
    /// Whether any voice, the music's too, is playing this sound.
    static bool IsPlaying(const std::string& sound);
    /// Stops every effect voice that is playing this sound.
    static void Stop(const std::string& sound);
    static void StopEffects();

    /// Loops a piece of music in place of the one that is playing. It starts unmuted.
    static Voice PlayMusic(const std::string& sound, float volume = 1);
    /// The voice of the last `PlayMusic`.
    static Voice Music();

    /// Ends the voices whose time is up.
    void Step(double elapsed);

private:
    friend class Voice;

    Voice Start(Playback playback);
    Playback* Find(uint64_t id);
    void Change(uint64_t id, const std::function<void(Playback&)>& change);
    void StopWhere(const std::function<bool(const Playback&)>& matches);
    std::optional<double> LengthOf(const std::string& sound);

    std::vector<Playback> playing;
    uint64_t lastId = 0;
    Voice music;
    std::map<std::string, double> lengths;
    std::unique_ptr<AudioDevice> device;
};

}  // namespace korvel
