/*
 * Runs the game frame by frame on a clock of its own for scripts to drive. Waiting, dragging and
 * holding all come down to Step, which fails once the game has quit or logged an error. Relaunch
 * must come first, as it creates the game that Step needs. The window opens only when a picture is
 * asked for.
 */
#include "playtest/Playtest.h"

#include <filesystem>

#include "engine/input/Input.h"
#include "engine/io/Prefs.h"
#include "engine/io/http/Http.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/scene/Scene.h"
#include "playtest/Command.h"

namespace korvel {

// The dice read the seed before setup moves the argument away, which holds only while dice is
// declared before setup.
Playtest::Playtest(PlaytestSetup given)
    : dice(given.game.engine.seed),
      setup(std::move(given)),
      errorListener([this](Log::Level level, std::string_view line) {
          // Only remembers the first error. It is thrown later from Step or Finish, not out of the
          // game's logging call.
          if (level == Log::Level::Error && firstError.empty()) firstError = line;
      }) {}

Playtest::~Playtest() = default;

void Playtest::Relaunch() {
    Finish();
    game.emplace(setup.game);
    // The next launch gets another seed, yet a whole run still repeats from the first.
    ++setup.game.engine.seed;
    Step();
    WaitUntil([] { return Scene::Name() != "Boot"; }, 1);
}

void Playtest::RelaunchOnNewDevice() {
    Finish();
    std::string& folder = setup.game.engine.dataFolder;
    const std::string& fresh = otherDevices.emplace_back().Path();
    // Only the server's folder goes along, so the new device knows the account's server but has
    // none of the old local data.
    std::filesystem::copy(folder + "/server", fresh + "/server",
                          std::filesystem::copy_options::recursive);
    folder = fresh;
    Relaunch();
}

void Playtest::Finish() {
    // The game ends before the check, so errors logged while it shuts down count too.
    game.reset();
    FailOnLoggedError();
}

void Playtest::FailOnLoggedError() {
    if (!firstError.empty()) throw Failure("the game logged an error: " + firstError);
}

void Playtest::Step() {
    if (Engine::IsQuitRequested()) throw Failure("the game has quit");
    const double frame = 1.0 / setup.fps;
    environment.localSeconds += frame;
    // Transfers, and writes if so set up, are finished before the frame, so that their real speed
    // does not decide in which frame they arrive.
    Http::WaitForTransfers();
    if (setup.settlesWrites && Prefs::Exists()) Prefs::Current().Wait();
    game->Step(frame);
    FailOnLoggedError();
}

void Playtest::Wait(float seconds) {
    WaitUntil([] { return false; }, seconds);
}

bool Playtest::WaitUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is checked before each frame and once after the last: half a second at 60
    // frames a second gives 30 steps and 31 checks. Zero seconds checks once without stepping.
    for (long frames = std::lround(seconds * static_cast<float>(setup.fps)); !condition();
         --frames) {
        if (frames <= 0 || Engine::IsQuitRequested()) return false;
        Step();
    }
    return true;
}

void Playtest::StayAway(float seconds) {
    game->SetBackground(true);
    environment.localSeconds += seconds;
    // The whole absence passes in a single step while in the background.
    game->Step(seconds);
    game->SetBackground(false);
    Step();
}

void Playtest::Drag(Vec2 from, Vec2 to) {
    using Phase = PointerEvent::Phase;
    // A finger rather than the mouse, which would go on hovering over screenshots.
    constexpr int finger = 1;
    Input::Post(PointerEvent{Phase::Down, finger, from});
    Step();
    // A tenth of a second of moves, 6 at 60 frames a second, so that the game sees a drag and not
    // a jump. A tap needs only one.
    const int moves = from == to ? 1 : std::max(2, setup.fps / 10);
    for (int i = 1; i <= moves; ++i) {
        Input::Post(
            PointerEvent{Phase::Move, finger,
                         Lerp(from, to, static_cast<float>(i) / static_cast<float>(moves))});
        Step();
    }
    Input::Post(PointerEvent{Phase::Up, finger, to});
    Step();
}

void Playtest::HoldButton(std::string_view button, float seconds) {
    Input::Press(button);
    Step();
    // The step above already held the button for one frame.
    Wait(seconds - FrameSeconds());
    Input::Release(button);
    Step();
}

Renderer& Playtest::TheRenderer() {
    if (!renderer) {
        std::string problem;
        window = Window::Open(
            {.width = setup.height * 16 / 9, .height = setup.height, .offscreen = true}, problem);
        if (!window) throw Failure(problem);
        renderer = std::make_unique<Renderer>(*window);
    }
    return *renderer;
}

Window& Playtest::TheWindow() {
    TheRenderer();
    return *window;
}

Bitmap Playtest::Screenshot() {
    // This call also makes sure that the renderer exists for the line below.
    TheRenderer().Draw();
    return renderer->ReadPixels();
}

}  // namespace korvel
