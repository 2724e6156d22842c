/*
 * Bakes small sound sources and judges the results by length, loudness and repeatability rather
 * than against stored audio. Each test writes sources below assets, bakes, and reads what appears
 * below resources, with sox decoding it to raw floats for measuring.
 */
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/audio/Playback.h"
#include "engine/io/Files.h"
#include "tools/BakeTest.h"

namespace korvel {
namespace {

class SoundBakeTest : public BakeTest {
protected:
    /// The first channel.
    std::vector<float> Decode(const std::string& file) const {
        const std::string raw = PathOf("decoded.f32");
        // The ending .f32 makes sox write bare 32-bit floats without a header, so the byte count
        // divides evenly into samples.
        const std::string command =
            fmt::format("sox '{}' '{}' remix 1", PathOf("resources/" + file).native(), raw);
        EXPECT_EQ(std::system(command.c_str()), 0);
        const std::string bytes = ReadFile(raw).value();
        std::vector<float> samples(bytes.size() / sizeof(float));
        bytes.copy(reinterpret_cast<char*>(samples.data()), bytes.size());
        return samples;
    }

    static float PeakOf(std::span<const float> samples) {
        return std::abs(std::ranges::max(samples, {}, [](float x) { return std::abs(x); }));
    }
};

TEST_F(SoundBakeTest, ARecipeMixesItsLayersTheSameEveryTime) {
    const std::string recipe = R"(# Together these two are past full scale.
        layer synth 0.1 square 200 gain -2
        layer synth 0.1 whitenoise gain -2 pad 0 0.1  # the longer one
        master gain -n -6)";
    Write("assets/hit.sox", recipe);
    Write("assets/again.sox", recipe);
    ASSERT_EQ(Bake(), "");

    const std::string wav = ReadFile(PathOf("resources/hit.wav")).value();
    // The second layer lasts 0.1 s and is padded by another 0.1 s, so the mix is a fifth of a
    // second long, at two bytes a sample.
    EXPECT_EQ(wav.size(), soundHeaderBytes + sizeof(int16_t) * soundSampleRate / 5);
    // The two recipes differ in name and so in cache key, so neither is simply the other's cache
    // entry.
    EXPECT_TRUE(wav == ReadFile(PathOf("resources/again.wav")));
    // After normalising, -6 dB is 10^(-6/20), about 0.501 of full scale.
    EXPECT_NEAR(PeakOf(Decode("hit.wav")), 0.5f, 0.01f);
}

TEST_F(SoundBakeTest, MusicLastsExactlyItsBarsAndItsEndRingsIntoItsStart) {
    Write("assets/theme.abc",
          "X:1\nM:4/4\nL:1/4\nQ:1/4=240\nK:C\n"
          "V:1\n%%MIDI program 48\nz4|[Q:1/4=120]zzGc|\n"
          "V:2\nz4|z4|\n");
    ASSERT_EQ(Bake(), "");

    const std::vector<float> loop = Decode("theme.ogg");
    // Four beats at 240 a minute take 1 s and four at 120 take 2 s.
    ASSERT_EQ(loop.size(), 3 * soundSampleRate);
    // The first bar holds only rests, so sound this early has to be the last notes ringing on.
    EXPECT_GT(PeakOf(std::span(loop).first(soundSampleRate / 20)), 0.1f);
    EXPECT_LT(PeakOf(loop), 1);
}

}  // namespace
}  // namespace korvel
