/*
 * Turns sound ids into calls on `Audio`, by way of the clip table that the one long-lived manager
 * loads. The static methods reach that manager through `Ins`. Sound and music are silenced in
 * different ways: a muted effect is not started at all, while music plays on with its voice muted,
 * so it can be heard again from where it has got to.
 */
#include "game/core/sound/SoundManager.h"

#include "engine/animation/Tween.h"
#include "engine/audio/Audio.h"
#include "game/core/services/LongLived.h"

namespace korvel {
namespace {

// Returns null without a manager, without a row or for a row with no sound. A result that is not
// null therefore also proves that `Ins` is set, which `PlayClip` and `PlayMusic` rely on.
const ClipModel* FindClip(TypeClip clip) {
    const ClipModel* model = SoundManager::Ins ? SoundManager::Ins->table.Find(clip) : nullptr;
    return model && !model->clip.empty() ? model : nullptr;
}

// A row at 0.4 plays at 0.4 whatever the caller asks; a row at 0 plays at the caller's 0.7.
float VolumeOf(const ClipModel& model, float asked) {
    return model.volume != 0 ? model.volume : asked;
}

}  // namespace

REGISTER_COMPONENT(SoundManager);

void SoundManager::OnCreate() {
    // Only the instance that becomes the long-lived one loads the table.
    if (BecomeLongLived(Ins, *this)) table = ClipTable::Load();
}

void SoundManager::PlayClip(TypeClip clip, float volume, bool loop) {
    const ClipModel* model = FindClip(clip);
    if (!model || Ins->isMuteSound || Ins->isMuteAll) return;
    // The test goes by the sound's name, so another id with the same sound counts as well.
    if (model->unRecycle && Audio::IsPlaying(model->clip)) return;
    Audio::Play(model->clip, VolumeOf(*model, volume), loop);
}

void SoundManager::StopClip(TypeClip clip) {
    if (const ClipModel* model = FindClip(clip)) Audio::Stop(model->clip);
}

void SoundManager::Stop(TypeAudioGroup audioGroup) {
    if (audioGroup == TypeAudioGroup::fx) Audio::StopEffects();
}

void SoundManager::PlayMusic(TypeClip clip, float volume) {
    const ClipModel* model = FindClip(clip);
    if (!model || Audio::Music().IsPlaying()) return;
    // A new voice knows nothing of an earlier `MuteMusic`, so the remembered state is applied to
    // it here.
    Audio::PlayMusic(model->clip, VolumeOf(*model, volume)).SetMuted(Ins->musicSilenced);
}

void SoundManager::StopMusic() {
    Audio::Music().Stop();
}

void SoundManager::MuteMusic(bool isMute) {
    if (Ins) Ins->musicSilenced = isMute;
    Audio::Music().SetMuted(isMute);
}

void SoundManager::ToggleSound() {
    // Sets the flag for later `PlayClip` calls; a sound that is already playing goes on.
    Ins->isMuteSound = !Ins->isMuteSound;
}

void SoundManager::ToggleMusic() {
    Ins->isMuteMusic = !Ins->isMuteMusic;
    MuteMusic(Ins->isMuteMusic);
}

void SoundManager::FadeMusic(float seconds) {
    if (Ins) FadeMusic(seconds, *Ins, [] {});
}

void SoundManager::FadeMusic(float seconds, Object& owner, Action callback) {
    // A fade keeps to the piece that it began on: music that starts meanwhile is not its to stop.
    const Voice music = Audio::Music();
    if (!Ins || !music.IsPlaying()) return;
    const auto setVolume = [music](float volume) { music.SetVolume(volume); };
    // Starts at the present volume, so music at 0.6 fades from 0.6 and does not jump.
    Tween::Value(*Ins, music.Volume(), 0, seconds, setVolume)
        .Unscaled()
        .OnComplete([music, owner = Ref<Object>(owner), callback = std::move(callback)] {
            // Stopping comes first so that the callback can start the next piece: `PlayMusic`
            // returns at once while music plays.
            music.Stop();
            if (owner && callback) callback();
        });
}

}  // namespace korvel
