/*
 * Checks voices, music, the output device and the limiter against sounds made on the spot with the
 * sox tool, which must be installed. The fixture writes the sounds to a temporary folder and then
 * builds the engine anew on top of it. Most tests only follow voices through engine time; the
 * device test has SDL write its output to a file and measures that in real time. The limiter is
 * also fed directly with a computed wave.
 */
#include "engine/audio/Audio.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <thread>

#include "engine/audio/Limiter.h"
#include "engine/base/Time.h"
#include "engine/io/Files.h"
#include "support/EngineTest.h"

namespace korvel {
namespace {

/// Has the effects "beep", of half a second, and "hum", and the music "theme".
// clang-tidy 14 takes the implicit destructor, which is public, for a protected one.
class AudioTest : public EngineTest {  // NOLINT(cppcoreguidelines-virtual-class-destructor)
protected:
    AudioTest() {
        Synthesize("-b 16 beep.wav synth 0.5 sine 440 gain -3");
        Synthesize("-b 16 hum.wav synth 2 sine 100 gain -3");
        Synthesize("theme.ogg synth 1 sine 220 gain -12");
        // The sounds have to exist first, as the new engine is given their folder. The old engine
        // is gone before the new one is built.
        engine.reset();
        engine = std::make_unique<Engine>(EngineSetup{sounds.Path(), dataFolder.Path()});
    }

    ~AudioTest() override {
        // The environment belongs to the whole process, so these settings would otherwise reach
        // the tests that follow.
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
    }

    void Synthesize(const std::string& arguments) const {
        const std::string command =
            fmt::format("cd '{}' && sox -r 44100 -c 1 -n {}", sounds.Path(), arguments);
        EXPECT_EQ(std::system(command.c_str()), 0);
    }

    /// The peak of the next quarter second that the device writes to its file.
    static float Listen(const std::string& recording) {
        // A quarter second of two channels of floats, in bytes.
        constexpr size_t stretch = soundSampleRate / 4 * 2 * sizeof(float);
        // Skips one more stretch beyond what is written already, so that sound mixed before the
        // latest change isn't measured.
        const size_t start = std::filesystem::file_size(recording) + stretch;
        while (std::filesystem::file_size(recording) < start + stretch)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        std::vector<float> samples(stretch / sizeof(float));
        ReadFile(recording)->copy(reinterpret_cast<char*>(samples.data()), stretch, start);
        return std::ranges::max(samples);
    }

    TemporaryFolder sounds;
};

TEST_F(AudioTest, AVoiceLastsItsLengthInRealTimeUnlessPausedOrLooped) {
    Time::SetScale(0);
    const Voice plain = Audio::Play("beep");
    const Voice paused = Audio::Play("beep");
    const Voice looped = Audio::Play("beep", 1, true);
    // Muting takes away the sound but not the time: this voice still ends after its half second,
    // though game time stands still.
    plain.SetMuted(true);
    paused.SetPaused(true);

    Advance(0.45f);
    EXPECT_TRUE(plain.IsPlaying());
    Advance(0.1f);
    EXPECT_FALSE(plain.IsPlaying());

    paused.SetPaused(false);
    Advance(0.45f);
    // The pause used up nothing of the sound, so the whole 0.5 s begin here.
    EXPECT_TRUE(paused.IsPlaying());
    Advance(0.1f);
    EXPECT_FALSE(paused.IsPlaying());
    EXPECT_TRUE(looped.IsPlaying());
}

TEST_F(AudioTest, StoppingTouchesOnlyWhatIsMeant) {
    const Voice firstMusic = Audio::PlayMusic("theme");
    Audio::PlayMusic("theme", 0.6f);
    const Voice beep = Audio::Play("beep");
    Audio::Play("beep");
    Audio::Play("hum");
    EXPECT_FALSE(firstMusic.IsPlaying());

    Audio::Stop("beep");
    EXPECT_FALSE(Audio::IsPlaying("beep"));
    EXPECT_TRUE(Audio::IsPlaying("hum"));

    const Voice later = Audio::Play("beep");
    // This handle belongs to a voice already stopped; using it must not touch the newer voice of
    // the same sound. The old music's handle is tried in the same way.
    beep.Stop();
    firstMusic.SetVolume(0);
    EXPECT_TRUE(later.IsPlaying());

    Audio::StopEffects();
    EXPECT_FALSE(Audio::IsPlaying("hum"));
    Advance(3);
    EXPECT_EQ(Audio::Music().Volume(), 0.6f);
}

TEST_F(AudioTest, AnUnknownSoundIsAnError) {
    EXPECT_FALSE(Audio::Play("boop").IsPlaying());
    EXPECT_THAT(TakeErrors(), testing::HasSubstr("boop"));
}

TEST_F(AudioTest, WithoutADeviceThereIsOneWarningAndTheVoicesGoOn) {
    int warnings = 0;
    const Log::Listener listener(
        [&](Log::Level level, std::string_view) { warnings += level == Log::Level::Warning; });
    // SDL has no driver of this name, so opening the device fails. The plays after it must not
    // warn again.
    setenv("SDL_AUDIODRIVER", "absent", 1);
    Audio::OpenDevice();
    EXPECT_TRUE(Audio::Play("beep").IsPlaying());
    EXPECT_TRUE(Audio::PlayMusic("theme").IsPlaying());
    EXPECT_EQ(warnings, 1);
}

TEST_F(AudioTest, TheDeviceFollowsTheVoicesAndNeverClips) {
    const std::string recording = sounds.Path() + "/recording";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    const Voice music = Audio::PlayMusic("theme", 0.5f);
    Audio::OpenDevice();
    // A gain of -12 dB leaves a peak of about 0.25, halved by the volume to 0.125. The music began
    // before the device was opened and is heard all the same.
    EXPECT_NEAR(Listen(recording), 0.125f, 0.02f);

    music.SetMuted(true);
    // Twenty equal waves of about 0.7 add up to some 14, far above the ceiling.
    for (int i = 0; i < 20; ++i) Audio::Play("hum", 1, true);
    EXPECT_NEAR(Listen(recording), Limiter::ceiling, 0.001f);

    Audio::StopEffects();
    EXPECT_EQ(Listen(recording), 0);
}

TEST(LimiterTest, KeepsTheShapeOfALoudWaveAndThenRecovers) {
    const auto wave = [](float level) {
        std::vector<float> stereo(2 * soundSampleRate);
        // Both channels of a frame hold the same sample.
        for (size_t i = 0; i < stereo.size(); ++i) {
            const size_t frame = i / 2;
            stereo[i] = level * std::sin(frame * 0.05f);
        }
        return stereo;
    };
    Limiter limiter;
    // The loud wave goes first through the same limiter, so the quiet one starts while the level
    // is still held down and shows the recovery.
    for (const float level : {4.0f, 0.5f}) {
        std::vector<float> heard = wave(level);
        limiter.Process(heard);
        const std::vector<float> wanted = wave(std::min(level, Limiter::ceiling));
        // Only the last 250 frames of the second are compared, once the limiter has settled; they
        // hold about two periods of the wave, enough to show flattened tops.
        for (size_t i = heard.size() - 500; i < heard.size(); ++i)
            ASSERT_NEAR(heard[i], wanted[i], 0.03f) << level;
    }
}

}  // namespace
}  // namespace korvel
