/*
 * Runs small node behaviours one at a time: timed ends, scrolling strips and backgrounds, flight
 * curves, picture loops, fades, swipes and a frame rate label. A test builds its nodes from
 * markup, moves time or posts pointer input, and then reads the state left on the nodes. Since
 * behaviours act as time passes, the checks mostly stand shortly before and after the moment of a
 * change. The background test also draws a picture and reads its pixels.
 */
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Canvas.h"
#include "engine/render/Pictures.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Config.h"
#include "game/core/behaviours/MovementCurve.h"
#include "game/core/behaviours/RepeatBG.h"
#include "game/core/behaviours/SwipeManager.h"
#include "game/core/services/ObjectPool.h"
#include "support/RenderTest.h"

namespace korvel {
namespace {

using Behaviours = EngineTest;
using ScrollingBackground = RenderTest;

TEST_F(Behaviours, AnEffectIsBackInThePoolAfterEachSpawn) {
    // Three ways to end an effect: by a timer, by particles on the effect itself, and by particles
    // on a child that names its parent as the node to give back.
    for (const std::string content :
         {R"(<DestroyAffterTime typeDestroy="recycle"/>)", "<Particles/><ParticleControl/>",
          R"(<node name="Sparks"><Particles/><ParticleControl parent=".."/></node>)"}) {
        const Template effect = Define(content, "<node name=\"Effect\">" + content + "</node>");
        // The second life reuses the node pooled by the first. It lasts its full second only if
        // the timer starts afresh on each spawn; time left over from the first life would end it
        // before 0.9.
        for (int life = 0; life < 2; ++life) {
            ObjectPool::Spawn(effect);
            Advance(0.9f);
            EXPECT_EQ(ObjectPool::CountPooled(effect), 0) << content;
            Advance(0.2f);
            EXPECT_EQ(ObjectPool::CountPooled(effect), 1) << content;
        }
    }
}

TEST_F(Behaviours, ATimedEndHidesOrDestroysEvenWhatIsHidden) {
    const Ref<Node> hidden = Build(R"(<node><DestroyAffterTime typeDestroy="hide"/></node>)");
    const Ref<Node> destroyed = Build("<node><DestroyAffterTime/></node>");
    // Being inactive does not stop the countdown: the node is still destroyed, and the reference
    // to it then tests as false.
    destroyed->SetActive(false);
    Advance(1.1f);
    EXPECT_FALSE(hidden->IsActive());
    EXPECT_FALSE(destroyed);
}

TEST_F(Behaviours, AStripBringsItsFarLayerToWhereTheCameraGoes) {
    Node& strip = Build(R"(<node name="Strip"><ParaModel cameraFollow="." bgSize="12"/>
        <node name="A" position="-5 0"/><node name="B" position="7 0"/>
        <node name="C" position="19 0"/><node name="D" position="31 0"/></node>)");
    Step(2);
    // Four layers of 12 make a strip 48 long, so D jumps from 31 to 31 - 48 = -17, while C at 19
    // stays.
    EXPECT_EQ(strip.Find("D")->position.x, -17);
    EXPECT_EQ(strip.Find("C")->position.x, 19);

    // Moving the layers back by 12 is like the camera going forward. D, now at -29, is the far one
    // at the other end and comes to -29 + 48 = 19.
    for (Node* layer : strip.Children()) layer->position.x -= 12;
    Step(2);
    EXPECT_EQ(strip.Find("D")->position.x, 19);
    EXPECT_EQ(strip.Find("A")->position.x, -17);
}

TEST_F(ScrollingBackground, WrapsAroundInItsRectangleAndMovesOnlyWhilePlaying) {
    Bitmap halves(100, 100, red);
    halves.Paste(Bitmap(50, 100, blue), 50, 0);
    Pictures::Add("halves", halves);
    RepeatBG& background = *Build(R"(<node><Canvas/><node size="200 100">
        <RepeatBG image="halves" timeMove="0.5" sign="-1" isAutoPlay="false"/></node></node>)")
                                .GetInChildren<RepeatBG>();
    // Three seconds pass but just the middle one is played; any movement before Play or after
    // Pause would shift the seams checked below.
    Advance(1);
    background.Play();
    Advance(1);
    background.Pause();
    Advance(1);
    Shoot();
    // At rest, red fills the left half and blue the right, with the seam at 0. After playing, the
    // seam lies between -50 and -30, and the red that left on one side is back on the other
    // between 50 and 70. Beyond 100 either way nothing is drawn.
    const std::pair<float, Pixel> expected[] = {{-110, nothing}, {-50, red}, {-30, blue},
                                                {50, blue},      {70, red},  {110, nothing}};
    for (const auto& [x, pixel] : expected) EXPECT_EQ(At(x, 0), pixel) << x;
}

TEST_F(Behaviours, AProjectileWavesOrFacesItsFlight) {
    Node& shot = Build(R"(<node><Rigidbody kinematic="true"/>
        <MovementCurve usingUpdate="true" curveMove="sin" speed="4" amplitude="2"/></node>)");
    MovementCurve& curve = *shot.Get<MovementCurve>();
    // From (10, 1) going left at speed 4, a quarter of a second leads to x = 10 - 1 = 9. The wave
    // is then at its top, the full amplitude of 2 above the start: y = 3.
    curve.Init(-1, {10, 1});
    Advance(0.25f);
    EXPECT_LT(glm::distance(shot.position, Vec2(9, 3)), 1e-3f);
    // A restart flies the same path again from its start; carrying on from where it was would give
    // 8.
    shot.Restart();
    Advance(0.25f);
    EXPECT_NEAR(shot.position.x, 9, 1e-3f);

    curve.curveMove = MoveType::follow;
    curve.Init();
    // In follow mode the angle is taken from the body's velocity: up and to the left is 135
    // degrees.
    shot.Get<Rigidbody>()->SetVelocity({-1, 1});
    Step();
    EXPECT_NEAR(shot.angle, 135, 1e-3f);
}

TEST_F(Behaviours, ASpriteFlipsThroughItsPicturesAndGleamsAgainAndAgain) {
    Node& node =
        Build(R"(<node><Sprite/><Reflect/><CustomAnimation icon="a b" frame="1"/></node>)");
    const Sprite& sprite = *node.Get<Sprite>();
    // A round lasts 0.5 + 0.75 + 0.75 = 2 seconds, one for each picture, so the second round meets
    // the loop at the same points as the first.
    for (int round = 0; round < 2; ++round) {
        Advance(0.5f);
        EXPECT_EQ(sprite.image.Name(), "a");
        EXPECT_FALSE(sprite.look.IsShining());
        Advance(0.75f);
        EXPECT_EQ(sprite.image.Name(), "b");
        EXPECT_NEAR(sprite.look.shine, 1, 0.1f);
        Advance(0.75f);
    }
}

TEST_F(Behaviours, AFadeRunsWhilePausedAndOnlyOnceIfAsked) {
    // With game time standing still, a fade that ran on it would stay at its start for good.
    Time::SetScale(0);
    Node& node = Build(R"(<node><Group/><FadeOnEnable isFirstTime="true"/></node>)");
    const Group& group = *node.Get<Group>();
    Advance(0.25f);
    // The group is still waiting out its delay here, fully transparent.
    EXPECT_EQ(group.alpha, 0);
    Advance(0.4f);
    // A second fade would put alpha back to 0 at once, and with no step in between the check would
    // see it.
    node.Restart();
    EXPECT_EQ(group.alpha, 1);
}

TEST_F(Behaviours, AnUprightNodeIgnoresItsParentsTurnAndFlip) {
    Node& body = Build(R"(<node name="Body">
        <node name="Bar" position="1 2"><RotateLocal isFixPostion="true"/></node></node>)");
    Step();
    for (const bool flipped : {false, true}) {
        body.angle = 40;
        body.flipped = flipped;
        Step();
        const Affine bar = body.Child(0).WorldTransform();
        // A point of the bar is merely moved by the bar's own position, (1, 2) + (3, 5) = (4, 7).
        // The body's turn of 40 degrees would otherwise swing the bar around and tilt it, and the
        // flip would mirror it.
        EXPECT_LT(glm::distance(bar.Point({3, 5}), Vec2(4, 7)), 1e-4f);
    }
}

TEST_F(Behaviours, ASwipeShowsForOneFrame) {
    Build("<node><SwipeManager/></node>");
    Input::Post({PointerEvent::Phase::Down, 0, {0, 0}});
    Step();
    Input::Post({PointerEvent::Phase::Move, 0, {-60, 0}});
    Step();
    // The direction has to be read in the step that sees the drag, since the next step clears it.
    EXPECT_EQ(SwipeManager::SwipeDirection(), Swipe::Left);
    Step();
    EXPECT_EQ(SwipeManager::SwipeDirection(), Swipe::None);
}

TEST_F(Behaviours, AStripOfFourMovesOneLayerAndAStripOfThreeEndsAsItBegan) {
    // Builds a strip of layers 12.8 apart beside a camera at 5. The camera path starts from the
    // strip, so the two must be siblings.
    const auto strip = [&](int layers) {
        std::string xml = R"(<node name="World"><node name="Camera" position="5 0"/>
            <node name="Strip"><ParaModel cameraFollow="../Camera"/>)";
        for (int i = 0; i < layers; ++i)
            xml += "<node name=\"L" + std::to_string(i) + "\" position=\"" +
                   std::to_string(i * 12.8f) + " 0\"/>";
        return Build(xml + "</node></node>").Find("Strip");
    };
    Node& four = *strip(4);
    Step();
    // Four layers span 51.2, which takes the last from 38.4 to -12.8; the rest keep their places.
    const float expected[] = {0, 12.8f, 25.6f, -12.8f};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(four.Child(i).position.x, expected[i], 1e-4f) << i;
    four.SetActive(false);

    Node& three = *strip(3);
    Step();
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(three.Child(i).position.x, i * 12.8f, 1e-4f) << i;
}

TEST_F(Behaviours, ASwipeNeedsFiftyPixelsAStraightLineAndANewPress) {
    Build("<node><SwipeManager/></node>");
    const auto drag = [&](std::vector<Vec2> path) {
        std::string seen;
        Input::Post({PointerEvent::Phase::Down, 0, path.front()});
        Step();
        // The path's first point is posted again as a move of no length, which is why each answer
        // begins with None.
        for (const Vec2 to : path) {
            Input::Post({PointerEvent::Phase::Move, 0, to});
            Step();
            seen += std::string(NameOf(SwipeManager::SwipeDirection())) + " ";
        }
        // Lifting the pointer ends the drag, so the next one starts with a press of its own.
        Input::Post({PointerEvent::Phase::Up, 0, path.back()});
        Step();
        return seen;
    };
    EXPECT_EQ(drag({{0, 0}, {-40, 0}}), "None None ");
    EXPECT_EQ(drag({{0, 0}, {60, 60}}), "None None ");
    // The swipe is reported once, at 60 pixels. Going on to 200 under the same press gives nothing
    // more.
    EXPECT_EQ(drag({{0, 0}, {60, 0}, {120, 0}, {200, 5}}), "None Right None None ");
}

TEST_F(Behaviours, TheFrameRateLabelSettlesOnTheFrameRate) {
    Node& node = Build(R"(<node><Canvas/><node name="Label"><Text/></node>
        <FPSDisplay txtFps="Label"/></node>)");
    // Five seconds at 60 frames a second, time enough for the figure to settle.
    Step(300);
    EXPECT_EQ(node.Find("Label")->Get<Text>()->PlainText(), "FPS: 60");
}

TEST_F(Behaviours, APictureFadesInAtOnceWhileAGroupWaitsItsDelay) {
    Time::SetScale(0);
    Node& node = Build(R"(<node><Image color="#ff0000"/><FadeOnEnable/></node>)");
    const Image& image = *node.Get<Image>();
    // No step has run yet, so the fade colour is set as soon as the picture is enabled and its own
    // red never shows.
    EXPECT_EQ(image.color, Config::colorFade);
    Advance(0.15f);
    EXPECT_GT(image.color.a, 0.3f);
    Advance(0.2f);
    // The fade ends on the configured normal colour, not on the red from the markup.
    EXPECT_EQ(image.color, Config::colorNormal);
}

}  // namespace
}  // namespace korvel
