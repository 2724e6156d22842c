#include "app/MainLoop.h"

#include <chrono>
#include <thread>
#include <utility>

#include "app/Game.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EventPump.h"
#include "game/core/Config.h"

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

/// Drawing is most of what a frame costs, so a menu that nobody has touched for a while is drawn
/// less often. A battle gets every frame, since the player may be watching it fight on its own.
constexpr std::chrono::seconds idleAfter(2);
constexpr std::chrono::milliseconds idleFrame(50);

/// Some drivers promise to wait for the display and then do not, so a frame that comes back much
/// too soon sleeps too.
Clock::duration ShortestFrame(const Window& window, bool idle) {
    if (idle) return idleFrame;
    const std::chrono::microseconds refresh(1'000'000 / window.RefreshRate());
    return window.HasVsync() ? refresh * 9 / 10 : refresh;
}

}  // namespace

void RunMainLoop(Game& game, Window& window) {
    EventPump events(window, KeyBindings());
    Renderer renderer(window);
    Clock::time_point lastFrame = Clock::now();
    Clock::time_point lastEvent = lastFrame;
    while (!Engine::IsQuitRequested()) {
        if (events.Pump(window.IsMinimized())) lastEvent = Clock::now();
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
        const bool idle = now - lastEvent > idleAfter && Scene::Name() != Config::SCENE_GAMEPLAY;
        std::this_thread::sleep_until(now + ShortestFrame(window, idle));
    }
}

}  // namespace korvel
