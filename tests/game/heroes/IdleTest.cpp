#include <algorithm>
#include <string>
#include <vector>

#include "engine/animation/AnimatedFigure.h"
#include "support/EngineTest.h"

namespace korvel {
namespace {

class IdleTest : public EngineTest {
protected:
    /// Over one pass of its idle: how far the head goes up and down, and how far the feet wander.
    std::pair<float, float> Breath(AnimatedFigure& ani);
};

std::pair<float, float> IdleTest::Breath(AnimatedFigure& ani) {
    ani.Play(0, "idle", true);
    const auto pivot = [&](const std::string& bone) { return ani.BonePlacement(bone).origin; };
    std::vector<std::string> feet;
    for (const char* bone : {"near-boot", "far-boot", "near-paw", "far-paw"}) {
        if (ani.HasBone(bone)) feet.emplace_back(bone);
    }
    std::vector<Vec2> feetAtStart;
    for (const std::string& foot : feet) feetAtStart.push_back(pivot(foot));
    float lowest = pivot("head").y;
    float highest = lowest;
    float feetMoved = 0;
    const int steps = 48;
    for (int step = 0; step < steps; ++step) {
        Advance(ani.ClipLength("idle") / steps);
        lowest = std::min(lowest, pivot("head").y);
        highest = std::max(highest, pivot("head").y);
        for (size_t i = 0; i < feet.size(); ++i) {
            feetMoved = std::max(feetMoved, glm::distance(pivot(feet[i]), feetAtStart[i]));
        }
    }
    return {highest - lowest, feetMoved};
}

TEST_F(IdleTest, EveryFighterBreathesWhileItsFeetStayPut) {
    for (const std::string figure :
         {"heroes/aldric/aldric",      "heroes/brunna/brunna",    "heroes/kaelen/kaelen",
          "heroes/sylwen/sylwen",      "heroes/vesper/vesper",    "enemies/bonecaller/bonecaller",
          "enemies/brute/brute",       "enemies/charger/charger", "enemies/cutthroat/cutthroat",
          "enemies/giant/giant",       "enemies/grunt/grunt",     "enemies/illusionist/illusionist",
          "enemies/lancer/lancer",     "enemies/pouncer/pouncer", "enemies/rootcaller/rootcaller",
          "enemies/shaman/shaman",     "enemies/slinger/slinger", "enemies/sorcerer/sorcerer",
          "enemies/warchief/warchief", "enemies/warlord/warlord"}) {
        SCOPED_TRACE(figure);
        Node& node =
            Build(R"(<node><AnimatedFigure figure=")" + figure + R"(" keysNodes="false"/></node>)");
        const auto [rise, feetMoved] = Breath(*node.Get<AnimatedFigure>());
        // In world units: a breath that shows at the battle's scale, some five pixels of the
        // screen, on feet that keep still to half a drawing unit.
        EXPECT_GE(rise, 0.06f);
        EXPECT_LT(feetMoved, 0.005f);
        node.SetActive(false);
    }
}

}  // namespace
}  // namespace korvel
