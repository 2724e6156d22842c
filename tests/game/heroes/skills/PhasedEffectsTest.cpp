/*
 * Checks that effects made of several animation clips play them in order, each for its due time,
 * and then end. Each test builds an effect around the same figure, starts it, and walks through
 * its clips with helpers that move time on, so the calls must follow the order of the clips.
 */
#include "engine/animation/AnimatedFigure.h"
#include "game/core/services/ObjectPool.h"
#include "game/heroes/skills/Player2EffetSkill5.h"
#include "game/heroes/skills/SkillPlayer2.h"
#include "support/EngineTest.h"

namespace korvel {
namespace {

class PhasedEffects : public EngineTest {
protected:
    template <class T>
    T& Spawn(const std::string& component) {
        const std::string figure =
            R"(<AnimatedFigure figure="heroes/aldric/aldric" keysNodes="false"/>)";
        T& effect =
            ObjectPool::Spawn<T>(Define("Effect", "<node>" + figure + component + "</node>"));
        // Kept before the effect is returned, since the tests start the effect on the result and
        // then read the figure through this field.
        ani = effect.node().template Get<AnimatedFigure>();
        return effect;
    }

    // Call this at the moment the clip begins. For 1 second it looks at 0.9 and leaves the time at
    // 1.0, where the next clip is due, so calls can be chained. The seconds must exceed 0.1.
    void ExpectClipFor(const std::string& clip, float seconds) {
        Advance(seconds - 0.1f);
        EXPECT_EQ(ani->CurrentClip(), clip);
        EXPECT_TRUE(ani->IsLive());
        Advance(0.1f);
    }

    // The extra tenth steps past the clip's end, so the check does not hang on the exact frame of
    // the change.
    void ExpectEndAfter(const std::string& clip) {
        ExpectClipFor(clip, ani->ClipLength(clip));
        Advance(0.1f);
        EXPECT_FALSE(ani->IsLive());
    }

    Ref<AnimatedFigure> ani;
};

TEST_F(PhasedEffects, TheSlidingOneGoesByItsTimes) {
    Spawn<SkillPlayer2>(R"(<SkillPlayer2 aniSkill1="atk1" aniSkill2="run" aniSkill3="die"/>)")
        .Spawn(-1);
    ExpectClipFor("atk1", 1);
    ExpectClipFor("run", 1);
    ExpectEndAfter("die");
    EXPECT_NEAR(ani->node().position.x, -3, 0.01f);
}

TEST_F(PhasedEffects, TheStandingOneHoldsItsSecondClip) {
    Spawn<Player2EffetSkill5>(R"(<Player2EffetSkill5 ani1="atk1" ani2="atk2" ani3="die"/>)")
        .Play(true);
    ExpectClipFor("atk1", ani->ClipLength("atk1"));
    ExpectClipFor("atk2", 2);
    ExpectEndAfter("die");
}

}  // namespace
}  // namespace korvel
