/*
 * Works the real menu through paths to its nodes. Taps go in as pointer events at the place a
 * screen survey finds, so covered nodes are out of reach as they are for a player. A path that
 * leads nowhere throws, which ends the test with the path in the message.
 */
#include "support/MenuTest.h"

#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "engine/ui/pointer/ScreenSurvey.h"
#include "game/devtools/MenuShortcut.h"

namespace korvel {
namespace {

// Waited after opening a screen and after a tap; at 60 fps this is 36 frames.
constexpr float settleSeconds = 0.6f;

}  // namespace

void MenuTest::OpenMenu() {
    LoadMenuOnMap();
    Step(3);
}

Node& MenuTest::At(std::string_view path) {
    Node* node = Scene::Root().Find(path);
    if (!node) throw std::runtime_error("there is no node " + std::string(path));
    return *node;
}

std::string MenuTest::TextOf(std::string_view path) {
    return Ref<Text>(At(path).GetInChildren<Text>())->PlainText();
}

void MenuTest::Open(std::string_view path) {
    At(path).SetActive(true);
    Advance(settleSeconds);
}

void MenuTest::Tap(std::string_view path) {
    const ScreenSurvey survey;
    const Reach reach = survey.ReachOf(At(path));
    std::string over;
    // Names the node on top, for the failure message alone.
    if (reach == Reach::covered)
        over = " under " + survey.HitsAt(*survey.PlaceOf(At(path))).front()->node->Path();
    // Leaves before any event is posted if the node cannot be tapped.
    ASSERT_EQ(NameOf(reach), "tappable") << path << over;
    const Vec2 place = *survey.PlaceOf(At(path));
    // Down and up fall in separate frames, with the same pointer and place.
    for (const auto phase : {PointerEvent::Phase::Down, PointerEvent::Phase::Up}) {
        Input::Post(PointerEvent{phase, 1, place});
        Step();
    }
    Advance(settleSeconds);
}

bool MenuTest::IsTappable(std::string_view path) {
    return ScreenSurvey().ReachOf(At(path)) == Reach::tappable;
}

void MenuTest::PressBack() {
    Input::Press(Input::back);
    Step();
    Input::Release(Input::back);
    Step();
}

void MenuTest::SetBalance(Currency currency, int64_t balance) {
    Wallet::Reset(currency);
    Wallet::Change(currency, balance);
}

}  // namespace korvel
