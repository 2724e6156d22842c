/*
 * Plays voices through SDL_mixer: each effect on a channel, music on the library's one music
 * stream, and the sum of both through the limiter. `channelOwners` ties a channel's number to a
 * voice's id, which is how later changes and stops find the right channel. Loaded effects are kept
 * until the device closes, while a piece of music is freed when the next one starts.
 */
#include "engine/audio/AudioDevice.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/io/Resources.h"

namespace korvel {
namespace {

constexpr int bufferFrames = 1024;
constexpr int forever = -1;

// Half volume gives 64 of the mixer's 128 steps. Muting gives 0 and leaves `volume` as it was.
int LevelOf(const Playback& playback) {
    return playback.muted ? 0 : static_cast<int>(std::lround(playback.volume * MIX_MAX_VOLUME));
}

// SDL calls this from its audio thread with the finished mix, whose length is in bytes and not in
// samples.
void Limit(void* limiter, Uint8* stream, int bytes) {
    const std::span samples(reinterpret_cast<float*>(stream), bytes / sizeof(float));
    static_cast<Limiter*>(limiter)->Process(samples);
}

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::Open() {
    // A mix of floats can go past full scale unharmed until the limiter has seen it.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
        Mix_OpenAudioDevice(soundSampleRate, AUDIO_F32SYS, 2, bufferFrames, nullptr, 0) == 0) {
        // The constructor is private, so `std::make_unique` could not call it.
        return std::unique_ptr<AudioDevice>(new AudioDevice);
    }
    Log::Warning("the game will be silent: {}", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
}

AudioDevice::AudioDevice() {
    Mix_SetPostMix(Limit, &limiter);
}

AudioDevice::~AudioDevice() {
    // The callback goes first because it points to `limiter`, and chunks and music are freed while
    // the mixer is still open.
    Mix_SetPostMix(nullptr, nullptr);
    Mix_FreeMusic(music);
    for (const auto& [file, chunk] : effects) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::Start(const Playback& playback) {
    playback.isMusic ? StartMusic(playback) : StartEffect(playback);
    // A voice may have been paused before the device opened, and starting alone would let it run.
    Adjust(playback);
}

void AudioDevice::Adjust(const Playback& playback) {
    if (playback.isMusic) {
        Mix_VolumeMusic(LevelOf(playback));
        playback.paused ? Mix_PauseMusic() : Mix_ResumeMusic();
    } else if (const int channel = ChannelOf(playback); channel >= 0) {
        Mix_Volume(channel, LevelOf(playback));
        playback.paused ? Mix_Pause(channel) : Mix_Resume(channel);
    }
}

void AudioDevice::Stop(const Playback& playback) {
    if (playback.isMusic) {
        Mix_HaltMusic();
    } else if (const int channel = ChannelOf(playback); channel >= 0) {
        Mix_HaltChannel(channel);
    }
}

void AudioDevice::StartMusic(const Playback& playback) {
    Mix_FreeMusic(music);
    music = Mix_LoadMUS(Resources::PathOf(playback.File()).c_str());
    Mix_VolumeMusic(LevelOf(playback));
    if (!music || Mix_PlayMusic(music, forever) != 0)
        Log::Warning("cannot play {}: {}", playback.File(), Mix_GetError());
}

void AudioDevice::StartEffect(const Playback& playback) {
    Mix_Chunk* chunk = LoadEffect(playback.File());
    if (!chunk) return;
    const int channel = FreeChannel();
    channelOwners[channel] = playback.id;
    Mix_Volume(channel, LevelOf(playback));
    Mix_PlayChannel(channel, chunk, playback.loop ? forever : 0);
}

Mix_Chunk* AudioDevice::LoadEffect(const std::string& file) {
    // A failed load is remembered as null too, so a bad file is tried and warned about once.
    if (const auto loaded = effects.find(file); loaded != effects.end()) return loaded->second;
    Mix_Chunk* chunk = Mix_LoadWAV(Resources::PathOf(file).c_str());
    if (!chunk) Log::Warning("cannot play {}: {}", file, Mix_GetError());
    return effects[file] = chunk;
}

int AudioDevice::FreeChannel() {
    const int count = static_cast<int>(channelOwners.size());
    for (int channel = 0; channel < count; ++channel) {
        // A paused channel still counts as playing, so a paused voice does not lose its place.
        // With channels 0 to 2 all busy, the list grows to four and channel 3 is returned.
        if (!Mix_Playing(channel)) return channel;
    }
    channelOwners.emplace_back();
    Mix_AllocateChannels(count + 1);
    return count;
}

// An id stays here after its sound has ended, until another voice takes over the channel.
int AudioDevice::ChannelOf(const Playback& playback) const {
    const auto found = std::ranges::find(channelOwners, playback.id);
    return found == channelOwners.end() ? -1 : static_cast<int>(found - channelOwners.begin());
}

}  // namespace korvel
