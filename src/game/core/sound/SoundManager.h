#pragma once

#include "engine/scene/Component.h"
#include "game/core/sound/ClipTable.h"

namespace korvel {

/// Plays every sound of the game, by id: `SoundManager::PlayClip(TypeClip::dash)`. An id without a
/// sound plays nothing, and neither does anything while there is no manager.
class SoundManager : public Component {
public:
    static inline Ref<SoundManager> Ins;

    /// A volume in the clip's row holds over `volume`. A loop goes on until it is stopped.
    static void PlayClip(TypeClip clip, float volume = 1, bool loop = false);
    static void StopClip(TypeClip clip);
    /// `fx` stops all effects. The music is not among them, so `music` stops nothing.
    static void Stop(TypeAudioGroup audioGroup);

    /// Does nothing while any music plays.
    static void PlayMusic(TypeClip clip, float volume = 1);
    static void StopMusic();
    /// Muted music goes on in silence, and so does any that starts later.
    static void MuteMusic(bool isMute);
    // The switches of the settings and of the pause screen.
    static void ToggleSound();
    static void ToggleMusic();
    /// Fades the music out over real seconds and stops it.
    static void FadeMusic(float seconds);
    /// Then calls back, if the owner still lives. When no music plays, it never does.
    static void FadeMusic(float seconds, Object& owner, Action callback);

    ClipTable table;
    // The switches last for one run.
    bool isMuteSound = false;
    /// What the music switch shows; `MuteMusic` is what silences.
    bool isMuteMusic = false;
    bool isMuteAll = false;

private:
    void OnCreate() override;

    bool musicSilenced = false;
};

}  // namespace korvel
