/*
 * Clicks buttons built from markup and follows the short pulse that runs between a click and its
 * action. Step moves the frames on, so a test can look at the button mid-pulse and again once the
 * action has run. The last test switches a button and a group off and on and reads their alpha.
 */
#include "game/core/toolbox/Buttons.h"

#include "engine/audio/Audio.h"
#include "engine/base/Time.h"
#include "engine/render/Canvas.h"
#include "engine/ui/Text.h"
#include "support/GameTest.h"

namespace korvel {
namespace {

class StandardClick : public GameTest {
protected:
    Node& screen = Build(R"(<node name="Screen"><Canvas/>
        <node name="Yes"><Button/><node name="Label"><Text color="#ff0000"/></node></node>
        <node name="Wired"><Button onClick="Popup.Show"/></node>
        <node name="Popup" active="false"/></node>)");
    Button& yes = *screen.Find("Yes")->Get<Button>();
};

TEST_F(StandardClick, AClickActsOnceAfterItsPulseEvenWhilePaused) {
    int actions = 0;
    Extension::OnClick(yes, screen, [] { ADD_FAILURE() << "was replaced"; });
    Extension::OnClick(yes, screen, [&] { ++actions; });
    // With game time at a standstill, the pulse has to run on real time to finish.
    Time::SetScale(0);
    yes.Click();
    screen.Find("Wired")->Get<Button>()->Click();
    EXPECT_TRUE(Audio::IsPlaying("sounds/click"));
    Step(2);
    // This second click falls within the pulse and is swallowed, which is why the count ends at 1.
    yes.Click();
    EXPECT_LT(yes.node().scale.x, 0.95f);
    EXPECT_EQ(actions, 0);
    EXPECT_FALSE(screen.Find("Popup")->IsActive());

    Step(10);
    EXPECT_EQ(actions, 1);
    EXPECT_TRUE(screen.Find("Popup")->IsActive());
    EXPECT_EQ(yes.node().scale, Vec2(1));
}

TEST_F(StandardClick, AnOwnerThatGoesDuringThePulseIsNotCalled) {
    auto owner = std::make_unique<Object>();
    Extension::OnClick(yes, *owner, [] { ADD_FAILURE(); });
    yes.Click();
    // The action is tied to its owner's life, so it is dropped when the pulse ends.
    owner.reset();
    Step(10);
}

TEST_F(StandardClick, SwitchingOffDimsOnlyTheLabel) {
    // A reference to the live colour, so the checks below see each change without another lookup.
    const Color& label = yes.node().GetInChildren<Text>()->color;
    Extension::HideButton(yes, false, 0.5f);
    EXPECT_FALSE(yes.interactable);
    EXPECT_EQ(label, (Color{1, 0, 0, 0.5f}));
    Extension::HideButton(yes, true, 0.5f);
    EXPECT_EQ(label.a, 1);

    Group& group = screen.Add<Group>();
    Extension::Hide(group, false, 0.3f);
    EXPECT_FALSE(group.interactable);
    EXPECT_EQ(group.alpha, 0.3f);
    Extension::Hide(group, true, 0.3f);
    EXPECT_TRUE(group.interactable);
    EXPECT_EQ(group.alpha, 1);
}

}  // namespace
}  // namespace korvel
