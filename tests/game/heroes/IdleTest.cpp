#include <algorithm>
#include <string>

#include "engine/animation/AnimatedFigure.h"
#include "support/EngineTest.h"

namespace korvel {
namespace {

using IdleTest = EngineTest;

TEST_F(IdleTest, EveryHeroBreathesWhileItsFeetStayPut) {
    for (const std::string figure :
         {"heroes/aldric/aldric", "heroes/brunna/brunna", "heroes/kaelen/kaelen",
          "heroes/sylwen/sylwen", "heroes/vesper/vesper"}) {
        SCOPED_TRACE(figure);
        Node& node =
            Build(R"(<node><AnimatedFigure figure=")" + figure + R"(" keysNodes="false"/></node>)");
        AnimatedFigure& ani = *node.Get<AnimatedFigure>();
        ani.Play(0, "idle", true);
        const auto pivot = [&](const char* bone) { return ani.BonePlacement(bone).origin; };
        const Vec2 headAtStart = pivot("head");
        const Vec2 bootsAtStart[] = {pivot("near-boot"), pivot("far-boot")};
        Vec2 lowest = headAtStart;
        Vec2 highest = headAtStart;
        float bootsMoved = 0;
        const int steps = 48;
        for (int step = 0; step < steps; ++step) {
            Advance(ani.ClipLength("idle") / steps);
            lowest = glm::min(lowest, pivot("head"));
            highest = glm::max(highest, pivot("head"));
            bootsMoved = std::max({bootsMoved, glm::distance(pivot("near-boot"), bootsAtStart[0]),
                                   glm::distance(pivot("far-boot"), bootsAtStart[1])});
        }
        // In world units: a breath that shows at the battle's scale, some five pixels of the
        // screen, on boots that keep still to half a drawing unit.
        EXPECT_GE(highest.y - lowest.y, 0.06f);
        EXPECT_LT(bootsMoved, 0.005f);
        node.SetActive(false);
    }
}

}  // namespace
}  // namespace korvel
