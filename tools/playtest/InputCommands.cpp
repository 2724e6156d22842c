/*
 * Script commands that act as a player's hands, and a monkey that presses things at random. The
 * handlers read their arguments, then press, drag or post typed text through the playtest, which
 * steps the game so that it takes notice. Several also wait a moment, so that the script's next
 * line meets the result. The monkey draws its choices from the playtest's dice and watches that
 * the game neither quits nor gets stuck.
 */
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/TextField.h"
#include "playtest/Playtest.h"
#include "playtest/Target.h"

namespace korvel {
namespace {

/// Long enough for a button's pulse and for what it opens to begin to show.
constexpr float afterInput = 0.15f;

// The names that scripts may press, which are also the ones the monkey picks from.
constexpr std::array<std::string_view, 9> padButtons{
    "MoveLeft", "MoveRight", "Attack", "Jump", "Dash", "Skill1", "Skill2", "Skill3", "Skill4"};

std::string TakeButton(Arguments& arguments) {
    std::string button = arguments.TakeText();
    if (std::ranges::find(padButtons, button) == padButtons.end())
        throw Failure("there is no button " + button);
    return button;
}

/// Like a player, it lets a target that is still sliding in come to rest.
void Tap(Playtest& test, Arguments& arguments) {
    const Target target(arguments.TakeWord());
    Target::Sighting seen;
    test.WaitUntil(
        [&] {
            // Compares looks from two successive frames: both must find the target tappable, less
            // than one unit apart.
            const Target::Sighting before = std::exchange(seen, target.Look());
            return before.reach == Reach::tappable && seen.reach == Reach::tappable &&
                   glm::distance(before.place, seen.place) < 1;
        },
        2);
    // Only the reach decides here. A target that is tappable but still moving after two seconds is
    // tapped where it was last seen.
    if (seen.reach != Reach::tappable)
        throw Failure(fmt::format("{} is {}", target.Name(), NameOf(seen.reach)));
    test.Tap(seen.place);
    test.Wait(afterInput);
}

void Press(Playtest& test, Arguments& arguments) {
    // Zero seconds still keeps the button down for one frame, because HoldButton steps between
    // press and release.
    test.HoldButton(TakeButton(arguments), 0);
}

void Hold(Playtest& test, Arguments& arguments) {
    const std::string button = TakeButton(arguments);
    test.HoldButton(button, arguments.TakeSeconds());
}

void Key(Playtest& test, Arguments& arguments) {
    if (!arguments.Accept("back")) throw Failure("the only key is back");
    test.HoldButton(Input::back, 0);
    test.Wait(afterInput);
}

void Type(Playtest& test, Arguments& arguments) {
    if (!TextField::Focused()) throw Failure("no text field has the keyboard");
    Input::Post(TypingEvent{.text = arguments.TakeText()});
    // Lets the field take the text before the script's next line runs.
    test.Step();
}

void Swipe(Playtest& test, Arguments& arguments) {
    const std::string direction = arguments.TakeText();
    // Half of each swipe, as the drag runs from one side of the middle to the other: left goes
    // from 120 to -120, which is 240 in all.
    const std::map<std::string, Vec2> reaches{
        {"left", {-120, 0}}, {"right", {120, 0}}, {"up", {0, 100}}, {"down", {0, -100}}};
    if (!reaches.contains(direction)) throw Failure("expected left, right, up or down");
    Vec2 middle{0};
    if (arguments.HasMore()) {
        const Target target(arguments.TakeWord());
        if (!target.IsShown()) throw Failure(target.Name() + " is not shown");
        middle = target.Look().place;
    }
    test.Drag(middle - reaches.at(direction), middle + reaches.at(direction));
    test.Wait(afterInput);
}

// Recognises the button by its path, so the monkey depends on these names in the scene. Renaming
// them would let it quit the game.
bool ConfirmsQuitting(const Node& node) {
    const std::string path = node.Path();
    return path.find("QuitGame") != std::string::npos && path.ends_with("Yes");
}

// Picks among what one survey found tappable. The place comes from the same survey, so it is there
// for whichever node is chosen.
void TapAnything(Playtest& test) {
    const ScreenSurvey survey;
    std::vector<Node*> choices = Tappables(survey);
    std::erase_if(choices, [](const Node* node) { return ConfirmsQuitting(*node); });
    // Gives a fade or a loading screen some time to pass.
    if (choices.empty()) return test.Wait(0.25f);
    const Node& choice =
        *choices[static_cast<size_t>(test.dice.Range(0, static_cast<int>(choices.size())))];
    Log::Debug("the monkey taps {}", choice.Path());
    test.Tap(*survey.PlaceOf(choice));
}

// Makes one random move. Without a focused field, 60 rolls in 100 tap, 5 go back, 3 swipe, 17 use
// a pad button and 15 wait. With one, half of the taps become typing.
void MonkeyStep(Playtest& test) {
    RandomStream& dice = test.dice;
    const int roll = dice.Range(0, 100);
    if (TextField::Focused() && roll < 30) {
        // Covers a short text, digits, a letter beyond ASCII, characters special to markup and
        // addresses, and a mere blank.
        constexpr std::array texts{"a", "warden7", "ñ@example.org", "<b>&=%", " "};
        Input::Post(TypingEvent{.text = texts[dice.Next() % texts.size()]});
        test.Step();
    } else if (roll < 60) {
        TapAnything(test);
    } else if (roll < 65) {
        test.HoldButton(Input::back, 0);
    } else if (roll < 68) {
        const Vec2 from{dice.Range(-400.0f, 400.0f), dice.Range(-200.0f, 200.0f)};
        test.Drag(from, from + 220.0f * Direction(90 * static_cast<float>(dice.Range(0, 4))));
    } else if (roll < 85) {
        const std::string_view button = padButtons[dice.Next() % padButtons.size()];
        test.HoldButton(button, dice.Range(0.0f, 0.3f));
    } else {
        test.Wait(dice.Range(0.0f, 0.6f));
    }
}

/// Loading and fading take a few seconds at most; a screen that offers nothing to tap for longer,
/// whatever the monkey presses, is one that a player cannot leave.
constexpr double longestWithoutTaps = 30;

void Monkey(Playtest& test, Arguments& arguments) {
    // Real time, as loading does not follow the game's clock.
    double tappableAt = Time::RealNow();
    const int steps = arguments.TakeInt(0, 100'000'000);
    const bool checked = arguments.Accept("checked");
    for (int step = 1; step <= steps; ++step) {
        MonkeyStep(test);
        // Looked at right after the move, so that the failure names the step. The next Step of the
        // playtest would only say that the game has quit.
        if (Engine::IsQuitRequested())
            throw Failure(fmt::format("at step {}, the monkey made the game quit", step));
        if (!Tappables(ScreenSurvey()).empty()) {
            tappableAt = Time::RealNow();
        } else if (Time::RealNow() - tappableAt > longestWithoutTaps) {
            throw Failure(fmt::format("at step {}, nothing could be tapped for {} seconds", step,
                                      longestWithoutTaps));
        }
        if (!checked) continue;
        try {
            CheckSaves();
        } catch (const Failure& failure) {
            // Throws it again with the step, which tells where a run with the same seed goes
            // wrong.
            throw Failure(fmt::format("after step {}: {}", step, failure.what()));
        }
    }
}

const Command commands[] = {
    {"tap TARGET", "presses it; fails if it stays hidden, disabled or covered", Tap},
    {"press BUTTON", "MoveLeft, MoveRight, Attack, Jump, Dash, Skill1 to Skill4", Press},
    {"hold BUTTON SECONDS", "", Hold},
    {"key back", "", Key},
    {"type TEXT", "into the field that was tapped", Type},
    {"swipe left|right|up|down [TARGET]", "across the target, or the middle of the screen", Swipe},
    {"monkey STEPS [checked]",
     "random taps, keys and waits; it never confirms quitting; checked runs check saves after each",
     Monkey},
};

}  // namespace
}  // namespace korvel
