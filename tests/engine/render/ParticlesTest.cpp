/*
 * Checks how many particles live, when an emitter ends and where its particles go. Most tests
 * count them after a set time; the last draws a picture and reads colours at points in the world.
 */
#include "engine/render/Particles.h"

#include "engine/base/Time.h"
#include "support/RenderTest.h"

namespace korvel {
namespace {

class ParticlesTest : public RenderTest {
protected:
    Particles& Emitter(const std::string& fields, const std::string& children = "") {
        return *Build("<node><Particles image='red' " + fields + "/>" + children + "</node>")
                    .Get<Particles>();
    }
};

TEST_F(ParticlesTest, EmitsForItsDurationAndEndsWithItsLastParticleAtAnyFrameRate) {
    for (double rate : {30.0, 144.0}) {
        fps = rate;
        Particles& sparks = Emitter("burst='5' rate='21' duration='0.5' life='1'");
        Advance(0.9f);
        // The burst gives 5 and the rate 21 * 0.5 = 10.5, of which 10 are whole. None has reached
        // its life of 1 second yet.
        EXPECT_EQ(sparks.Count(), 15);
        Advance(0.5f);
        // The last particle leaves at 10 / 21, about 0.48 seconds, and so lives until 1.48. At 1.4
        // the emitter still plays, at 1.6 it has ended.
        EXPECT_TRUE(sparks.IsPlaying());
        Advance(0.2f);
        EXPECT_FALSE(sparks.IsPlaying());
    }
}

TEST_F(ParticlesTest, PrewarmsPausesAndControlsItsChildren) {
    Particles& smoke = Emitter("loop='true' prewarm='true' rate='10' life='3'",
                               "<node><Particles image='red' burst='4' unscaled='true'/></node>");
    const Particles& child = *smoke.node().Child(0).Get<Particles>();
    Time::SetScale(0);
    Step();
    // Time stands still, so the 10 * 3 particles can only come from the prewarming.
    EXPECT_NEAR(smoke.Count(), 30, 1);
    Advance(4);
    EXPECT_NEAR(smoke.Count(), 30, 1);
    // The child ignores the time scale, so its burst has lived and died while the smoke stood
    // still.
    EXPECT_EQ(child.Count(), 0);

    Time::SetScale(1);
    smoke.SetEmission(false);
    Advance(3.1f);
    EXPECT_EQ(smoke.Count(), 0);
    // Without emission the last particles die after 3 seconds, but a looping emitter doesn't end
    // by running empty.
    EXPECT_TRUE(smoke.IsPlaying());

    smoke.SetEmission(true);
    smoke.Play();
    Step();
    // Playing the parent starts the child again, which gives a new burst of 4.
    EXPECT_EQ(child.Count(), 4);
    smoke.Stop(true);
    EXPECT_FALSE(smoke.IsPlaying());
}

TEST_F(ParticlesTest, StartsWhereTheNodeWasPutAndStaysBehindOnlyInWorldSpace) {
    const std::string fields = "burst='1' life='9' size='0.5' speed='2' direction='0' spread='0' ";
    Node& loose = Emitter(fields).node();
    Node& carried = Emitter(fields + "worldSpace='false'").node();
    // Set before the first frame, so the particle has to start here and not at the origin.
    loose.position = {1, 1};
    loose.flipped = true;
    Step();
    loose.position = carried.position = {1, -2};
    Advance(1);
    Shoot();
    // Flipped, it flies left from 1 at speed 2 and reaches -1 after a second, and ignores that its
    // node has moved since. Its edge is at -1.25, so -1.3 shows nothing.
    EXPECT_EQ(AtWorld(-1, 1), red);
    EXPECT_EQ(AtWorld(-1.3f, 1), nothing);
    // The carried particle moves along with its node to (1, -2) and flies 2 to the right of it.
    EXPECT_EQ(AtWorld(3, -2), red);
}

}  // namespace
}  // namespace korvel
