/*
 * Script commands that watch the game: they wait for things to appear or go, print what is on the
 * screen, and save pictures. Waiting and filming step the game, while see and shot take it as it
 * stands. A failed expectation or an unwritable file ends the script with a Failure.
 */
#include <glm/geometric.hpp>

#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "game/devtools/FightInView.h"
#include "playtest/BattleCommands.h"
#include "playtest/FigureSheet.h"
#include "playtest/Playtest.h"
#include "playtest/Target.h"

namespace korvel {
namespace {

// Returns as soon as the target is in the wanted state, at once if it already is.
void Await(Playtest& test, const Target& target, bool shown, float seconds) {
    if (test.WaitUntil([&] { return target.IsShown() == shown; }, seconds)) return;
    throw Failure(target.Name() + (shown ? " is not shown" : " is still shown"));
}

void Wait(Playtest& test, Arguments& arguments) {
    test.Wait(arguments.TakeSeconds());
}

void Until(Playtest& test, Arguments& arguments) {
    // Taken before the target, so in "until no Loading 5" the word turns the condition round.
    const bool shown = !arguments.Accept("no");
    const Target target(arguments.TakeWord());
    Await(test, target, shown, arguments.TakeSeconds());
}

// The short grace lets the effect of the line before reach the screen.
void Expect(Playtest& test, Arguments& arguments) {
    const bool shown = !arguments.Accept("no");
    Await(test, Target(arguments.TakeWord()), shown, 0.5f);
}

void See(Playtest& /*test*/, Arguments& /*arguments*/) {
    const ScreenSurvey survey;
    fmt::print("scene: {}\ntexts:", Scene::Name());
    for (const ScreenSurvey::Entry& entry : survey.Entries()) {
        const std::string text = VisibleTextOf(*entry.node);
        // Relies on the order of Reach, where covered and the values before it mean that a player
        // cannot see the text.
        if (text.empty() || survey.ReachOf(*entry.node) <= Reach::covered) continue;
        Text& shown = *entry.node->Get<Text>();
        // The laid-out size, which may be smaller than the style's, times the scale that the node
        // has in the world.
        const float drawn = shown.Layout().size * glm::length(entry.node->WorldTransform().y);
        fmt::print(" \"{}\"{}", text, shown.Overflows() ? " (cut off)" : "");
        // Below the interface's smallest size, as the screens' tests count it.
        if (drawn < 16.95f) fmt::print(" ({:.1f} px)", drawn);
    }
    fmt::print("\ntappable:");
    for (const Node* node : Tappables(survey))
        fmt::print(" {}/{}", node->Parent() ? node->Parent()->name : "", node->name);
    fmt::print("\n");
    // Printed before the check below, so a failing script still shows the state that it failed in.
    PrintBattle();
    // Whatever a script looks at, the fight must be on the screen.
    if (const std::string problem = FightOutOfView(); !problem.empty()) throw Failure(problem);
}

void Save(const Bitmap& picture, const std::string& file) {
    if (!picture.SavePng(file)) throw Failure("cannot write " + file);
}

void Shot(Playtest& test, Arguments& arguments) {
    Save(test.Screenshot(), arguments.TakeText());
}

void Film(Playtest& test, Arguments& arguments) {
    constexpr int columns = 4;
    constexpr int frameCount = 16;
    const std::string file = arguments.TakeText();
    const float seconds = arguments.TakeSeconds();
    std::vector<Bitmap> frames;
    for (int i = 0; i < frameCount; ++i) {
        frames.push_back(test.Screenshot().Resized(480, 270));
        test.Step();
        // The step above has already used one frame of the interval. For 4 seconds at 60 frames a
        // second, a picture is due every 15 frames: one step and a wait of 14. A film too short
        // for that still moves one frame between pictures.
        test.Wait(seconds / frameCount - test.FrameSeconds());
    }
    Save(Bitmap::Grid(frames, columns), file);
}

void Sheet(Playtest& test, Arguments& arguments) {
    const std::string figure = arguments.TakeText();
    const std::string file = arguments.TakeText();
    std::vector<std::string> names;
    while (arguments.HasMore()) names.push_back(arguments.TakeText());
    for (const std::string& page : SaveFigureSheet(test, figure, file, names))
        fmt::print("{}\n", page);
}

const Command commands[] = {
    {"wait SECONDS", "", Wait},
    {"until [no] TARGET SECONDS", "waits for it to be shown, or gone", Until},
    {"expect [no] TARGET", "the same, within half a second", Expect},
    {"see",
     "prints the scene, its texts (marking those cut off or too small to read), what can be "
     "tapped, and any fighters with the view; fails if the fight reaches past the view",
     See},
    {"shot FILE.png", "a screenshot", Shot},
    {"film FILE.png SECONDS", "sixteen frames of the coming seconds", Film},
    {"sheet FIGURE FILE.png [CLIP...]", "a row of frames for each clip, with hit boxes", Sheet},
};

}  // namespace
}  // namespace korvel
