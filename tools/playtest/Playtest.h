#pragma once

#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <string>

#include "app/Game.h"
#include "engine/base/Environment.h"
#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "engine/io/TemporaryFolder.h"
#include "engine/render/Bitmap.h"

namespace korvel {

class Renderer;
class Window;

struct PlaytestSetup {
    GameSetup game;
    int fps = 60;
    /// Of screenshots.
    int height = 720;
    /// Whether each frame starts once the preferences' last write has ended, so that what a failed
    /// write shows comes at the same moment in every run. A measure of speed does without.
    bool settlesWrites = true;
};

/// The real game on a simulated clock, drawn off screen and only when asked. An error in the game's
/// log becomes a `Failure`.
class Playtest {
public:
    explicit Playtest(PlaytestSetup given);
    ~Playtest();

    /// Quits and starts again on the same data folder, and returns when the first screen is up.
    void Relaunch();
    /// Quits and starts as a new device of the same player: on a fresh data folder, which takes
    /// the local server's database with it.
    void RelaunchOnNewDevice();
    /// Quits, so that an error on the way out is caught too.
    void Finish();
    void FailOnLoggedError();

    float FrameSeconds() const { return 1 / static_cast<float>(setup.fps); }
    void Step();
    void Wait(float seconds);
    /// Whether the condition came true within the time.
    bool WaitUntil(const std::function<bool()>& condition, float seconds);
    /// Goes to the background for a while.
    void StayAway(float seconds);

    /// Presses, moves over a tenth of a second, and lifts.
    void Drag(Vec2 from, Vec2 to);
    void Tap(Vec2 point) { Drag(point, point); }
    void HoldButton(std::string_view button, float seconds);

    Renderer& TheRenderer();
    /// The off-screen window that the renderer draws into.
    Window& TheWindow();
    Bitmap Screenshot();

    SimulatedEnvironment environment;
    /// The script's own dice, apart from the game's.
    RandomStream dice;

private:
    PlaytestSetup setup;
    /// Outlive the game that may run on one of them.
    std::list<TemporaryFolder> otherDevices;
    std::string firstError;
    Log::Listener errorListener;
    std::unique_ptr<Window> window;
    std::unique_ptr<Renderer> renderer;
    std::optional<Game> game;
};

/// Fails, with the reason, when the saves hold a negative balance or stock, a bag id twice or a
/// hero wearing an item that has left the bag.
void CheckSaves();

}  // namespace korvel
