#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/base/Environment.h"
#include "engine/io/TemporaryFolder.h"
#include "engine/scene/Scene.h"

namespace korvel {

/// A running engine with the game's resources, an empty data folder and no scene. An error in the
/// log fails the test unless the test takes it.
class EngineTest : public testing::Test {
public:
    ~EngineTest() override;

protected:
    EngineTest();

    /// Quits and starts again on the same data folder.
    void Relaunch(uint64_t seed = 1);

    void Step(int frames = 1);
    void Advance(float seconds);
    /// Whether the condition came true within the time.
    bool AdvanceUntil(const std::function<bool()>& condition, float seconds);

    /// Makes a tree written in the test known by a name.
    static Template Define(const std::string& name, std::string xml);
    /// Puts a tree written in the test into the scene.
    Node& Build(std::string xml);

    /// The errors logged since the last call, a line each.
    std::string TakeErrors();

    double fps = 60;
    SimulatedEnvironment environment;
    TemporaryFolder dataFolder;

private:
    std::string errors;
    Log::Listener errorListener;

protected:
    std::unique_ptr<Engine> engine;
};

}  // namespace korvel
