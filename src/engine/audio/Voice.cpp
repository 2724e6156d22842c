/*
 * Passes each call on to the current `Audio` by id. The state lives there, so copies of a handle
 * act on the same voice, and once the id is gone a change does nothing and a question gets false
 * or 0.
 */
#include "engine/audio/Voice.h"

#include "engine/audio/Audio.h"
#include "engine/base/Math.h"

namespace korvel {

bool Voice::IsPlaying() const {
    return Audio::Current().Find(id) != nullptr;
}

void Voice::Stop() const {
    Audio::Current().StopWhere([this](const Playback& playback) { return playback.id == id; });
}

float Voice::Volume() const {
    const Playback* playback = Audio::Current().Find(id);
    return playback ? playback->volume : 0;
}

void Voice::SetVolume(float volume) const {
    Audio::Current().Change(id, [&](Playback& playback) { playback.volume = Clamp01(volume); });
}

void Voice::SetMuted(bool muted) const {
    Audio::Current().Change(id, [&](Playback& playback) { playback.muted = muted; });
}

void Voice::SetPaused(bool paused) const {
    Audio::Current().Change(id, [&](Playback& playback) { playback.paused = paused; });
}

}  // namespace korvel
