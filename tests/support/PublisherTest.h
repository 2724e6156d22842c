#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Scene.h"
#include "game/core/publisher/API.h"
#include "support/Analytics.h"
#include "support/GameTest.h"

namespace korvel {

/// The publisher's services on the local platform, with an owner for the ads' callbacks.
class PublisherTest : public GameTest {
protected:
    static LocalPlatform& Local() { return *LocalPlatform::Ins; }
    static bool IsUp(std::string_view card) { return Scene::Root().Find(card)->IsActive(); }
    static std::string Events() { return LoggedEvents(); }

    /// Publishes these remote settings and lets the fetch finish.
    void StartWith(const std::string& settings) {
        Local().remote->published[API::Instance->GetKey()] = settings;
        Step(10);
    }
    void ShowReward() {
        API::ShowReward({owner, [this](bool watched) { rewards.push_back(watched); }});
    }
    void ShowFull() {
        API::ShowFull({owner, [this] { ++closings; }});
    }

    Object owner;
    std::vector<bool> rewards;
    int closings = 0;
};

}  // namespace korvel
