/*
 * Checks what the heroes' skills do to the whole screen: which overlay shows and for how long, how
 * the field of view zooms and returns, and how the camera swings ahead. The tests sample the
 * screen or camera frame by frame and compare the times of change with the diary's entries for the
 * hero's clips. The diary must be started before the cast, or the cast's first entry would be
 * lost.
 */
#include "KitTimesTest.h"
#include "engine/animation/AnimatedFigure.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/camera/CameraRig.h"
#include "game/battle/camera/CameraControl.h"

namespace korvel {
namespace {

// Any letter other than 'D' and '2' gives the storm's overlay.
Node* OverlayOf(char which) {
    const BattleScreen& screen = *GameManager::Ins->screen;
    if (which == 'D') return screen.imgDark.get();
    return which == '2' ? screen.imgDark2.get() : screen.imgXich.get();
}

// Both moments are written as the diary writes them, so that When() can look them up.
struct Overlay {
    HeroType hero;
    int skill;
    char overlay;  ///< 'D' for the dark one, '2' for the second, 'X' for the storm's
    std::string on;
    std::string off;  ///< empty: another test gives the moment
};

const Overlay overlays[] = {
    {HeroType::Player1, 2, 'D', "start skill2", "start skill2End"},
    {HeroType::Player1, 5, 'D', "event skill5 start", ""},
    {HeroType::Player2, 5, 'D', "start skill5", "complete skill5"},
    {HeroType::Player3, 1, '2', "start skill1", "complete skill1"},
    {HeroType::Player3, 2, '2', "start skill2", "complete skill2"},
    {HeroType::Player3, 5, '2', "event skill5 start", ""},
    {HeroType::Player4, 2, 'D', "start skill2", "event skill2 start"},
    {HeroType::Player4, 4, 'X', "event skill4 start", ""},
    {HeroType::Player4, 5, 'D', "start skill5", "complete skill5"},
    {HeroType::Player5, 2, '2', "start skill2", "complete skill2"},
    {HeroType::Player5, 5, '2', "event skill5 start", "complete skill5"},
};

class KitOverlays : public KitTimesTest, public testing::WithParamInterface<Overlay> {};

TEST_P(KitOverlays, DarkenTheScreenFromTheirMomentToTheirMoment) {
    const Overlay& overlay = GetParam();
    Play(overlay.hero);
    KeepDiary(Hero());
    Cast(Hero(), overlay.skill);
    const Node& shown = *OverlayOf(overlay.overlay);
    // A cast's start comes at once, before a frame has gone by.
    float on = shown.IsActive() ? Now() : -1;
    // A time of -1 means not seen yet; each time is set once, at the first change.
    float off = -1;
    std::set<const Node*> others;
    for (int frame = 0; frame < 5 * fps; ++frame) {
        Step();
        if (on < 0 && shown.IsActive()) on = Now();
        if (on >= 0 && off < 0 && !shown.IsActive()) off = Now();
        for (const char which : {'D', '2', 'X'}) {
            // An overlay that shows for even one frame stays in the set, so a brief flash of the
            // wrong one fails the test.
            if (which != overlay.overlay && OverlayOf(which)->IsActive())
                others.insert(OverlayOf(which));
        }
    }
    // Half a frame of tolerance asks for the very frame in which the clip's moment was noted.
    EXPECT_NEAR(on, When(overlay.on), 0.5f / fps);
    if (!overlay.off.empty()) {
        EXPECT_NEAR(off, When(overlay.off), 0.5f / fps);
    }
    // This also covers rows without an end moment: if the overlay never went off, `off` is still
    // -1 and the check fails.
    EXPECT_GT(off, on);
    EXPECT_TRUE(others.empty()) << "no other overlay";
}

INSTANTIATE_TEST_SUITE_P(Kits, KitOverlays, testing::ValuesIn(overlays), NameByMove());

struct Zoom {
    HeroType hero;
    int skill;
    float view;     ///< where the field of view goes
    float seconds;  ///< to get there
    float back;     ///< to come back, after a second's pause
};

// Player1's skill 5 reaches 40 after 1 second, holds it for 1 and is back after another 0.5. That
// is 2.5 seconds from the first change, well within the six that the test watches.
const Zoom zooms[] = {
    {HeroType::Player1, 5, 40, 1, 0.5f}, {HeroType::Player3, 1, 45, 0.3f, 0.5f},
    {HeroType::Player3, 5, 45, 1, 0.5f}, {HeroType::Player4, 4, 40, 1, 0.5f},
    {HeroType::Player5, 2, 45, 1, 0.5f}, {HeroType::Player5, 5, 45, 1, 0.5f},
};

class KitZooms : public KitTimesTest, public testing::WithParamInterface<Zoom> {};

TEST_P(KitZooms, GoOutAndBackInTheirTimes) {
    const Zoom& zoom = GetParam();
    Play(zoom.hero);
    KeepDiary(Hero());
    Cast(Hero(), zoom.skill);
    const float rest = Camera::defaultFieldOfView;
    const auto view = [] { return Camera::Main()->fieldOfView; };
    // The four times are found in this order, departs only after arrives and returns only after
    // departs, so the resting view before the zoom cannot pass for the return.
    float leaves = -1;
    float arrives = -1;
    float departs = -1;
    float returns = -1;
    for (int frame = 0; frame < 6 * fps; ++frame) {
        const float before = view();
        Step();
        const float now = view();
        // The change is seen after the step, so the movement began at the end of the frame before;
        // hence one frame less.
        if (leaves < 0 && now != rest) leaves = Now() - 1 / static_cast<float>(fps);
        if (arrives < 0 && std::abs(now - zoom.view) < 1e-3f) arrives = Now();
        // The view leaves its target between two frames: the one before was still within 0.001 of
        // it, this one is not.
        if (arrives >= 0 && departs < 0 && std::abs(before - zoom.view) < 1e-3f &&
            std::abs(now - zoom.view) >= 1e-3f)
            departs = Now() - 1 / static_cast<float>(fps);
        // The return asks for exact equality, so a view that stops just short of its resting value
        // never counts as back.
        if (departs >= 0 && returns < 0 && now == rest) returns = Now();
    }
    // A found return implies an arrival and a departure, so this one check guards the differences
    // below against a leftover -1.
    ASSERT_GE(returns, 0);
    EXPECT_NEAR(arrives - leaves, zoom.seconds, 1.5f / fps);
    EXPECT_NEAR(departs - arrives, 1, 1.5f / fps);
    EXPECT_NEAR(returns - departs, zoom.back, 1.5f / fps);
}

/// The moves that zoom, in the arena.
class KitArenaViews : public KitTimesTest,
                      public testing::WithParamInterface<std::tuple<HeroType, int>> {};

// The view must equal its default in every frame for four seconds. The darkening shows that the
// skill really ran, without which a still view would prove nothing.
TEST_P(KitArenaViews, StayStillWhereTheScreenStillDarkens) {
    const auto [hero, skill] = GetParam();
    Play(hero);
    AddOpponent({}, -20);
    Step(2);
    Cast(Hero(), skill);
    bool darkened = false;
    for (int frame = 0; frame < 4 * fps; ++frame) {
        Step();
        darkened = darkened || ShowsOverlay();
        ASSERT_EQ(Camera::Main()->fieldOfView, Camera::defaultFieldOfView) << frame;
    }
    EXPECT_TRUE(darkened);
}

INSTANTIATE_TEST_SUITE_P(
    Kits, KitArenaViews,
    testing::Values(std::tuple(HeroType::Player1, 5), std::tuple(HeroType::Player3, 1),
                    std::tuple(HeroType::Player3, 5), std::tuple(HeroType::Player4, 2),
                    std::tuple(HeroType::Player4, 4), std::tuple(HeroType::Player5, 2),
                    std::tuple(HeroType::Player5, 5)));

// His field widens the view over a second from its cast, which is shorter; its spears then
// narrow it from the widest over half a second.
TEST_F(KitTimesTest, KaelensFieldWidensTheViewUntilItsSpearsRise) {
    Play(HeroType::Player4);
    KeepDiary(Hero());
    Cast(Hero(), 2);
    const auto view = [] { return Camera::Main()->fieldOfView; };
    std::vector<std::pair<float, float>> views;
    for (int frame = 0; frame < 2 * fps; ++frame) {
        Step();
        views.emplace_back(Now(), view());
    }
    const float raised = When("complete skill2");
    ASSERT_GT(raised, 0);
    // The widening is still short of 45 when the cast completes, so the view must jump to its
    // widest before it narrows. The three phases below rest on this.
    ASSERT_LT(raised - When("start skill2"), 1) << "the cast is shorter than the widening";
    // 43 is the view at rest, so the first frame must already be wider.
    float before = 43;
    for (const auto& [time, seen] : views) {
        // Times within half a frame of the cast's completion belong to that frame. Earlier frames
        // must widen strictly and stay under 45.
        if (time < raised - 0.5f / fps) {
            EXPECT_LT(seen, 45) << time;
            EXPECT_GT(seen, before) << time;
        } else if (std::abs(time - raised) < 0.5f / fps) {
            // From the widest, a frame into the narrowing already.
            EXPECT_GT(seen, before);
            // The margin leaves room for the first step of the narrowing, which covers 2 units in
            // half a second.
            EXPECT_NEAR(seen, 45, 0.15f);
        } else if (time > raised + 0.5f + 0.5f / fps) {
            // Half a second after the completion, with half a frame to spare, the view must be
            // exactly at rest again.
            EXPECT_EQ(seen, 43) << time;
        } else {
            // While it narrows, the view only has to stay below its widest; the rate is not
            // checked.
            EXPECT_LT(seen, 45) << time;
        }
        before = seen;
    }
}

INSTANTIATE_TEST_SUITE_P(Kits, KitZooms, testing::ValuesIn(zooms), NameByMove());

/// The heroes whose skill swings the view ahead for a while.
class KitLookAhead : public KitTimesTest,
                     public testing::WithParamInterface<std::tuple<HeroType, int>> {};

// Casts once facing right and once facing left. The camera's offset must reach exactly 4 towards
// the side he faces, 0.3 seconds after the clip starts, and be back at 0 as long after it
// completes.
TEST_P(KitLookAhead, SwingsTheViewAheadFromTheCastAndBackFromItsEnd) {
    const auto [hero, skill] = GetParam();
    Play(hero);
    KeepDiary(Hero());
    const auto offset = [] { return Hub().cameraControl->Rig().offset.x; };
    for (const int sign : {1, -1}) {
        SCOPED_TRACE(sign);
        Hero().FlipCharacter(sign < 0);
        Hero().ResetCooldownSkill();
        // When() gives the first entry of a name, so without this the second cast would be timed
        // against the first one's moments.
        diary.clear();
        Cast(Hero(), skill);
        const std::string clip = "skill" + std::to_string(skill);
        // TimeUntil returns -1 when the second runs out, which fails here before any time is
        // compared.
        ASSERT_GE(TimeUntil([&] { return offset() == 4.0f * sign; }, 1), 0);
        EXPECT_NEAR(Now() - When("start " + clip), 0.3f, 1.5f / fps);
        ASSERT_GE(TimeUntil([&] { return When("complete " + clip) >= 0; }, 5), 0);
        ASSERT_GE(TimeUntil([&] { return offset() == 0; }, 1), 0);
        EXPECT_NEAR(Now() - When("complete " + clip), 0.3f, 1.5f / fps);
        // The hero must rest before the next round turns him and casts again.
        ASSERT_TRUE(AwaitRest());
    }
}

INSTANTIATE_TEST_SUITE_P(Kits, KitLookAhead,
                         testing::Values(std::tuple(HeroType::Player2, 5),
                                         std::tuple(HeroType::Player3, 2)));

}  // namespace
}  // namespace korvel
