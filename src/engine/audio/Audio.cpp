/*
 * Keeps the list of voices and passes their changes on to the device when there is one. `Start`
 * gives a voice its id and its entry, `Step` counts its time down, and a `Voice` handle finds the
 * entry again by id. What counts as playing is read from this list and not from the device, so the
 * answers are the same in a silent game.
 */
#include "engine/audio/Audio.h"

#include <filesystem>

#include "engine/audio/AudioDevice.h"
#include "engine/base/Math.h"
#include "engine/io/Resources.h"

namespace korvel {

Audio::Audio() = default;
Audio::~Audio() = default;

void Audio::OpenDevice() {
    Audio& audio = Current();
    if (audio.device) return;
    audio.device = AudioDevice::Open();
    if (!audio.device) return;
    for (const Playback& playback : audio.playing) audio.device->Start(playback);
}

bool Audio::HasSound(const std::string& sound) {
    return Resources::Has(sound + ".wav") || Resources::Has(sound + ".ogg");
}

Voice Audio::Play(const std::string& sound, float volume, bool loop) {
    const std::optional<double> length = Current().LengthOf(sound);
    if (!length) {
        Log::Error("there is no sound \"{}\"", sound);
        return {};
    }
    return Current().Start(
        {.sound = sound, .loop = loop, .secondsLeft = *length, .volume = Clamp01(volume)});
}

bool Audio::IsPlaying(const std::string& sound) {
    const std::vector<Playback>& playing = Current().playing;
    return std::ranges::find(playing, sound, &Playback::sound) != playing.end();
}

void Audio::Stop(const std::string& sound) {
    Current().StopWhere(
        [&](const Playback& playback) { return !playback.isMusic && playback.sound == sound; });
}

void Audio::StopEffects() {
    Current().StopWhere([](const Playback& playback) { return !playback.isMusic; });
}

Voice Audio::PlayMusic(const std::string& sound, float volume) {
    // `secondsLeft` stays 0 here, which is harmless because `Step` never removes a loop.
    Playback playback{.sound = sound, .isMusic = true, .loop = true, .volume = Clamp01(volume)};
    if (!Resources::Has(playback.File())) {
        Log::Error("there is no music \"{}\"", sound);
        return {};
    }
    Audio& audio = Current();
    // The old music has to stop first: the device has one music stream, so stopping it after the
    // start would halt the new piece. Before the first piece the handle has id 0, which matches no
    // voice.
    audio.music.Stop();
    audio.music = audio.Start(std::move(playback));
    return audio.music;
}

Voice Audio::Music() {
    return Current().music;
}

void Audio::Step(double elapsed) {
    for (Playback& playback : playing) {
        if (!playback.paused) playback.secondsLeft -= elapsed;
    }
    // The device is a little behind, so it is left to finish these by itself.
    std::erase_if(playing, [](const Playback& playback) {
        return !playback.loop && playback.secondsLeft <= 0;
    });
}

Voice Audio::Start(Playback playback) {
    playback.id = ++lastId;
    if (device) device->Start(playback);
    playing.push_back(std::move(playback));
    return Voice(lastId);
}

// The pointer leads into `playing`, so it holds only until a voice is added or removed.
Playback* Audio::Find(uint64_t id) {
    const auto found = std::ranges::find(playing, id, &Playback::id);
    return found == playing.end() ? nullptr : &*found;
}

void Audio::Change(uint64_t id, const std::function<void(Playback&)>& change) {
    Playback* playback = Find(id);
    if (!playback) return;
    change(*playback);
    if (device) device->Adjust(*playback);
}

// With a device the test runs twice on each voice, so it must give the same answer both times.
void Audio::StopWhere(const std::function<bool(const Playback&)>& matches) {
    for (const Playback& playback : playing) {
        if (device && matches(playback)) device->Stop(playback);
    }
    std::erase_if(playing, matches);
}

std::optional<double> Audio::LengthOf(const std::string& sound) {
    if (const auto known = lengths.find(sound); known != lengths.end()) return known->second;
    std::error_code missing;
    const uintmax_t bytes = std::filesystem::file_size(Resources::PathOf(sound + ".wav"), missing);
    if (missing) return std::nullopt;
    // A file of 88,244 bytes has 88,200 after the header, which is 44,100 samples of two bytes, or
    // one second.
    const double samples = (static_cast<double>(bytes) - soundHeaderBytes) / sizeof(int16_t);
    return lengths[sound] = samples / soundSampleRate;
}

}  // namespace korvel
