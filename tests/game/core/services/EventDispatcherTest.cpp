/*
 * Exercises the event bus, which holds one listener for an event id, together with the lifetime of
 * the bus and the game's services. A listener is registered with an owner and, if it wants one, a
 * payload type; a post reaches it while the owner lives and the payload fits. A bus made on demand
 * goes with its scene, whereas the services GameTest starts with stay through a load and keep
 * their listeners.
 */
#include "game/core/services/EventDispatcher.h"

#include <gmock/gmock.h>

#include "game/core/services/ManagerUpdate.h"
#include "support/GameTest.h"

namespace korvel {
namespace {

using Bus = EventDispatcher;
using EventBus = EngineTest;

TEST_F(EventBus, OnlyTheLastLivingListenerHears) {
    Object owner;
    auto mortal = std::make_unique<Object>();
    std::vector<int> heard;
    // Replaced by the registration below, and not brought back when that listener's owner dies:
    // the last post must reach nobody.
    Bus::RegisterListener(EventID::DailyQuest, owner, [] { ADD_FAILURE(); });
    Bus::RegisterListener<int>(EventID::DailyQuest, *mortal, [&](int id) { heard.push_back(id); });
    Bus::PostEvent(EventID::DailyQuest, 4);
    Bus::PostEvent(EventID::countVideo);
    // The float is not converted to the listener's int. The post is reported under the event's
    // name, and heard keeps its single 4.
    Bus::PostEvent(EventID::DailyQuest, 4.0f);
    EXPECT_THAT(TakeErrors(), testing::HasSubstr("DailyQuest"));

    mortal.reset();
    Bus::PostEvent(EventID::DailyQuest, 5);
    EXPECT_EQ(heard, std::vector{4});
}

TEST_F(EventBus, AListenerMayRemoveItselfAndPostAgain) {
    Node& enemy = Scene::Create("Enemy");
    std::string heard;
    // Captured by value, so the text is stored in the listener. Removing the listener while it
    // runs must not destroy the text before the last line reads it.
    const std::string suffix = " is gone, and this text lives in the listener";
    Bus::RegisterListener<Ref<Node>>(EventID::SpawnWave, enemy, [&, suffix](Ref<Node> gone) {
        Bus::RemoveListener(EventID::SpawnWave);
        // The listener is already out, so this post finds nobody; otherwise it would call itself
        // without end.
        Bus::PostEvent(EventID::SpawnWave, gone);
        heard += gone->name + suffix;
    });
    Bus::PostEvent(EventID::SpawnWave, enemy);
    EXPECT_EQ(heard, "Enemy" + suffix);
}

TEST_F(EventBus, ABusMadeOnDemandEndsWithItsScene) {
    Define("scenes/Empty", "<scene/>");
    Bus::Instance();
    Scene::Load("Empty");
    Step();
    EXPECT_FALSE(Bus::HasInstance());
}

TEST_F(GameTest, TheFirstServicesOutlastScenesAndTheirCopies) {
    Object achievements;
    int kills = 0;
    Bus::RegisterListener(EventID::Quest, achievements, [&] { ++kills; });
    const Ref<ManagerUpdate> first = ManagerUpdate::Ins;

    // The new scene carries a copy of the services, which has to give way to the first ones.
    Define("scenes/Again", R"(<scene><node name="Services" use="core/services"/></scene>)");
    Scene::Load("Again");
    Step(2);
    // The listener takes no argument and still hears a post that carries one.
    Bus::PostEvent(EventID::Quest, TypeQuest::breaker1);
    EXPECT_EQ(kills, 1);
    ASSERT_TRUE(first);
    EXPECT_EQ(ManagerUpdate::Ins, first);
    EXPECT_FALSE(Scene::Root().Find("Services/ManagerUpdate"));
}

TEST_F(EventBus, ARemovedListenerIsSilentAndABusPlacedBesideTheLiveOneGoes) {
    Object owner;
    Bus::PostEvent(EventID::countVideo);
    EXPECT_TRUE(Scene::Root().Find("Singleton - EventDispatcher"));
    Bus::RegisterListener(EventID::Reward, owner, [] { ADD_FAILURE(); });
    Bus::RemoveListener(EventID::Reward);
    Bus::PostEvent(EventID::Reward, TypeQuest::RateGame);

    int heard = 0;
    Bus::RegisterListener(EventID::Reward, owner, [&] { ++heard; });
    // One bus is plain and the other asks to outlive its scene. Both have to go with their nodes,
    // because a live bus that already holds a listener is there.
    const Ref<Node> placed = Build(R"(<node name="Placed"><EventDispatcher/></node>)");
    const Ref<Node> kept =
        Build(R"(<node name="Kept"><EventDispatcher dontDestroy="true"/></node>)");
    Step();
    EXPECT_FALSE(placed);
    EXPECT_FALSE(kept);
    Bus::PostEvent(EventID::Reward, TypeQuest::RateGame);
    EXPECT_EQ(heard, 1);
}

}  // namespace
}  // namespace korvel
