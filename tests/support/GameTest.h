#pragma once

#include "platform/local/LocalPlatform.h"
#include "support/EngineTest.h"

namespace korvel {

/// A running engine with the game's long-lived services up, and still no scene.
class GameTest : public EngineTest {
protected:
    GameTest() { StartServices(); }

    /// Quits and starts again on the same data folder, services and all.
    void Relaunch(uint64_t seed = 1) {
        EngineTest::Relaunch(seed);
        StartServices();
    }

private:
    static void StartServices() {
        LocalPlatform::Launch();
        Scene::Instantiate({"core/services"});
        Scene::Instantiate({"online/services"});
    }
};

}  // namespace korvel
