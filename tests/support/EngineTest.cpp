/*
 * Runs an engine on simulated time, where a frame moves the environment's clock and the engine by
 * the same 1 / fps. Logged errors gather in one string until the test takes them or the destructor
 * fails on them.
 */
#include "support/EngineTest.h"

#include "engine/io/Resources.h"
#include "engine/scene/TreeLibrary.h"

namespace korvel {

EngineTest::EngineTest()
    : errorListener([this](Log::Level level, std::string_view line) {
          if (level == Log::Level::Error) errors.append(line).append("\n");
      }) {
    Relaunch();
}

EngineTest::~EngineTest() {
    // The engine goes first, so that errors logged while it shuts down are still checked.
    engine.reset();
    EXPECT_EQ(errors, "");
}

void EngineTest::Relaunch(uint64_t seed) {
    engine.reset();
    engine = std::make_unique<Engine>(
        EngineSetup{Resources::DefaultFolder(), dataFolder.Path(), seed, false});
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        environment.localSeconds += 1 / fps;
        engine->Step(1 / fps);
    }
}

void EngineTest::Advance(float seconds) {
    // Rounds to whole frames: 0.6 seconds at 60 fps are 36 steps.
    Step(static_cast<int>(std::lround(seconds * fps)));
}

bool EngineTest::AdvanceUntil(const std::function<bool()>& condition, float seconds) {
    for (double time = 0; time < seconds && !condition(); time += 1 / fps) Step();
    // Evaluated anew for the result, so a condition with side effects runs once more after it came
    // true.
    return condition();
}

Template EngineTest::Define(const std::string& name, std::string xml) {
    TreeLibrary::Current().Define(name, std::move(xml));
    return {name};
}

Node& EngineTest::Build(std::string xml) {
    return Scene::Instantiate(Define("test", std::move(xml)));
}

std::string EngineTest::TakeErrors() {
    return std::exchange(errors, {});
}

}  // namespace korvel
