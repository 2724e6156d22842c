#include "app/MainLoop.h"

#include <chrono>
#include <thread>
#include <utility>

#include "app/Game.h"
#include "engine/input/EventPump.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"

namespace korvel {
namespace {

using Clock = std::chrono::steady_clock;

std::vector<KeyBinding> KeyBindings() {
    return {
        {"A", "MoveLeft"},       {"Left", "MoveLeft"}, {"D", "MoveRight"},
        {"Right", "MoveRight"},  {"J", "Attack"},      {"K", "Jump"},
        {"Space", "Jump"},       {"L", "Dash"},        {"Left Shift", "Dash"},
        {"Right Shift", "Dash"}, {"1", "Skill1"},      {"2", "Skill2"},
        {"3", "Skill3"},         {"4", "Skill4"},      {"Escape", std::string(Input::back)},
    };
}

/// Some drivers promise to wait for the display and then do not, so a frame that comes back much
/// too soon sleeps too.
Clock::duration ShortestFrame(const Window& window) {
    const std::chrono::microseconds refresh(1'000'000 / window.RefreshRate());
    return window.HasVsync() ? refresh * 9 / 10 : refresh;
}

}  // namespace

void RunMainLoop(Game& game, Window& window) {
    EventPump events(window, KeyBindings());
    Renderer renderer(window);
    Clock::time_point lastFrame = Clock::now();
    while (!Engine::IsQuitRequested()) {
        events.Pump(window.IsMinimized());
        if (events.IsCloseRequested()) break;
        if (window.IsMinimized()) {
            game.SetBackground(true);
            continue;
        }

        // The first step after a time away covers all of it, so the game can tell how long it was.
        const Clock::time_point now = Clock::now();
        game.Step(std::chrono::duration<double>(now - std::exchange(lastFrame, now)).count());
        game.SetBackground(false);
        renderer.Draw();
        window.Present();
        std::this_thread::sleep_until(now + ShortestFrame(window));
    }
}

}  // namespace korvel
