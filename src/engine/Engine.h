#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace korvel {

struct EngineSetup {
    /// The baked content.
    std::string resourceFolder;
    /// Where saves and preferences go.
    std::string dataFolder;
    uint64_t seed = 0;
    /// Whether saving waits for the disk, which a throw-away data folder has no need of.
    bool syncWrites = true;
};

/// One run of the program: it owns the engine's services and steps them in order. It needs an
/// `Environment`, but neither a window nor a sound device.
class Engine {
public:
    explicit Engine(const EngineSetup& setup);
    /// Disables every node, and then destroys them.
    ~Engine();

    /// One frame, `elapsed` real seconds after the last.
    void Step(double elapsed);

    /// Tells every live component that the program went to the background, or came back.
    void SetBackground(bool away);

    /// Asks whoever runs the engine to end the program after this frame.
    static void RequestQuit();
    static bool IsQuitRequested();

private:
    struct Services;

    std::unique_ptr<Services> services;
};

}  // namespace korvel
