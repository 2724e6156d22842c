/*
 * Checks that an animator moves a node relative to where it stands, with each property running
 * between the keys that name it. One test shows a node twice and expects the same course both
 * times; the other moves the node from outside while the animation loops.
 */
#include "engine/animation/Animator.h"

#include "engine/render/Canvas.h"
#include "engine/render/Sprite.h"
#include "support/EngineTest.h"

namespace korvel {
namespace {

using AnimatorTest = EngineTest;

TEST_F(AnimatorTest, RunsEachChannelBetweenItsOwnKeysAndStartsAfreshWhenShownAgain) {
    Node& ring = Build(R"(<node position="3 0" scale="2"><Sprite/><Animator hideAtEnd="true">
        <key at="0" scale="0.5" position="0 0" image="a"/>
        <key at="0.25" alpha="0.8" image="b"/>
        <key at="0.75" alpha="0"/>
        <key at="1" scale="1.5 2.5" position="0 4" ease="inQuad"/></Animator></node>)");
    const Sprite& sprite = *ring.Get<Sprite>();
    for (int pass = 0; pass < 2; ++pass) {
        ring.SetActive(true);
        // The keys multiply the node's own scale: 2 * 0.5 = 1. A property holds its first key's
        // value until then, so alpha is 0.8 from the start.
        EXPECT_EQ(ring.scale, Vec2(1));
        EXPECT_EQ(sprite.color.a, 0.8f);
        EXPECT_EQ(sprite.image.Name(), "a");
        Advance(0.5f);
        // Half way, inQuad gives 0.25, so the scale is 2 * (0.75, 1) and the position 3 across and
        // 4 * 0.25 = 1 up.
        EXPECT_NEAR(glm::distance(ring.scale, Vec2(1.5f, 2)), 0, 1e-3);
        EXPECT_NEAR(glm::distance(ring.position, Vec2(3, 1)), 0, 1e-3);
        EXPECT_NEAR(sprite.color.a, 0.4f, 1e-3);
        EXPECT_EQ(sprite.image.Name(), "b");
        Advance(0.55f);
        EXPECT_FALSE(ring.IsActive());
    }
}

TEST_F(AnimatorTest, LoopsOnTopOfWhateverElseMovesTheNode) {
    Node& coin = Build(R"(<node><Group/><Animator loop="true">
        <key at="0" position="0 0" alpha="0"/><key at="1" position="0 1" alpha="1"/>
      </Animator></node>)");
    for (int i = 0; i < 150; ++i) {
        coin.position.y += 0.1f;
        Step();
    }
    // Outside steps add 150 * 0.1 = 15, and the loop, stopped half way through a pass, adds 0.5
    // without piling up.
    EXPECT_NEAR(coin.position.y, 15.5f, 1e-2);
    EXPECT_NEAR(coin.Get<Group>()->alpha, 0.5f, 1e-3);
}

}  // namespace
}  // namespace korvel
