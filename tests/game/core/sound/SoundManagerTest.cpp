/*
 * Checks the sound manager through what the audio engine reports as playing and how loud. The
 * fixture swaps the manager's clip table for four rows, so the results depend on those alone.
 * Effects and music follow different rules: effects have switches and can loop, while music that
 * plays holds its place until it is faded out or stopped.
 */
#include "game/core/sound/SoundManager.h"

#include "engine/audio/Audio.h"
#include "engine/base/Time.h"
#include "support/GameTest.h"

namespace korvel {
namespace {

const std::string click = "sounds/click";
const std::string dash = "sounds/dash";
const std::string menuMusic = "sounds/musicMenu";
const std::string battleMusic = "sounds/musicGamePlay";

class Sounds : public GameTest {
protected:
    Sounds() {
        // The row's volume scales the one asked for: menu music played at 1 sounds at 0.5. The
        // dash row sets unRecycle, which keeps a second copy from starting while one plays.
        SoundManager::Ins->table.clips = {
            {.clip = click, .type = TypeClip::click},
            {.clip = dash, .type = TypeClip::dash, .unRecycle = true},
            {.clip = menuMusic, .type = TypeClip::musicMenu, .volume = 0.5f},
            {.clip = battleMusic, .type = TypeClip::musicGamePlay},
        };
    }

    Object owner;
};

TEST_F(Sounds, AnIdWithoutARowIsSilentAndSoIsTheSwitch) {
    SoundManager::PlayClip(TypeClip::click);
    EXPECT_TRUE(Audio::IsPlaying(click));
    SoundManager::StopClip(TypeClip::click);
    SoundManager::PlayClip(TypeClip::win);
    EXPECT_FALSE(Audio::IsPlaying(click));

    // Covers effects only, so the music below still starts.
    SoundManager::Ins->isMuteSound = true;
    SoundManager::PlayClip(TypeClip::click);
    SoundManager::PlayMusic(TypeClip::musicMenu);
    EXPECT_FALSE(Audio::IsPlaying(click));
    EXPECT_TRUE(Audio::IsPlaying(menuMusic));
}

TEST_F(Sounds, ALoopGoesOnUntilEffectsStopAndASingleClipIsNotDoubled) {
    SoundManager::PlayMusic(TypeClip::musicMenu);
    SoundManager::PlayClip(TypeClip::click, 1, true);
    SoundManager::PlayClip(TypeClip::dash);
    // Dash is still playing, so this call is ignored, loop and all; otherwise it would still be
    // heard after the five seconds.
    SoundManager::PlayClip(TypeClip::dash, 1, true);
    Advance(5);
    // Ends neither the click loop nor, as the last check shows, the menu music; StopMusic is the
    // call that ends music.
    SoundManager::Stop(TypeAudioGroup::music);
    EXPECT_TRUE(Audio::IsPlaying(click));
    EXPECT_FALSE(Audio::IsPlaying(dash));

    SoundManager::Stop(TypeAudioGroup::fx);
    EXPECT_FALSE(Audio::IsPlaying(click));
    EXPECT_TRUE(Audio::IsPlaying(menuMusic));
}

TEST_F(Sounds, MusicGivesWayOnlyToAFadeWhichOutlastsPausesAndScenes) {
    SoundManager::FadeMusic(0.1f, owner, [] { ADD_FAILURE() << "no music was playing"; });
    SoundManager::PlayMusic(TypeClip::musicMenu, 1);
    // Ignored because music is playing: the volume stays at 0.5 and does not become 0.6.
    SoundManager::PlayMusic(TypeClip::musicGamePlay, 0.6f);
    EXPECT_EQ(Audio::Music().Volume(), 0.5f);

    // With the game's time stopped, the fade still has to run on, and through the scene load as
    // well.
    Time::SetScale(0);
    SoundManager::FadeMusic(1, owner,
                            [] { SoundManager::PlayMusic(TypeClip::musicGamePlay, 0.6f); });
    Define("scenes/Empty", "<scene/>");
    Scene::Load("Empty");
    Advance(0.5f);
    // Halfway through, the volume is a quarter of its start and not half, as a squared fall gives:
    // 0.5 times 0.5 times 0.5 is 0.125.
    EXPECT_NEAR(Audio::Music().Volume(), 0.125f, 0.01f);
    Advance(0.6f);
    EXPECT_TRUE(Audio::IsPlaying(battleMusic));
    EXPECT_EQ(Audio::Music().Volume(), 0.6f);
}

TEST_F(Sounds, AFadeSparesLaterMusicAndALostOwner) {
    auto battle = std::make_unique<Object>();
    SoundManager::PlayMusic(TypeClip::musicGamePlay);
    SoundManager::FadeMusic(3, *battle, [] { ADD_FAILURE(); });
    SoundManager::FadeMusic(1);
    battle.reset();
    Advance(1.1f);
    // The three-second fade asked for first would still be running now. It must not lower this
    // music, nor call back for an owner that is gone.
    SoundManager::PlayMusic(TypeClip::musicMenu);
    Advance(3);
    EXPECT_EQ(Audio::Music().Volume(), 0.5f);
}

TEST_F(Sounds, MutedMusicPlaysOnInSilenceAndTheAllSwitchSilencesEffects) {
    SoundManager::PlayMusic(TypeClip::musicMenu);
    SoundManager::MuteMusic(true);
    EXPECT_TRUE(Audio::IsPlaying(menuMusic));
    // Muted music still counts as playing, so this request does not replace it.
    SoundManager::PlayMusic(TypeClip::musicGamePlay);
    EXPECT_TRUE(Audio::IsPlaying(menuMusic));
    SoundManager::StopMusic();
    EXPECT_FALSE(Audio::IsPlaying(menuMusic));

    SoundManager::Ins->isMuteAll = true;
    SoundManager::PlayClip(TypeClip::click);
    EXPECT_FALSE(Audio::IsPlaying(click));
}

TEST(SoundIds, KeepTheirNumbers) {
    // Samples from the start, middle and end of the enum: an id inserted or removed between them
    // shifts the later ones and fails here.
    const std::pair<TypeClip, int> ids[] = {
        {TypeClip::start, 0},   {TypeClip::musicGamePlay, 1}, {TypeClip::musicMenu, 2},
        {TypeClip::win, 17},    {TypeClip::gameOver, 18},     {TypeClip::click, 19},
        {TypeClip::forge, 119}, {TypeClip::pet3Fly, 147},     {TypeClip::end, 148}};
    for (const auto& [id, value] : ids) EXPECT_EQ(static_cast<int>(id), value) << value;
}

}  // namespace
}  // namespace korvel
