/*
 * Runs a drop from its throw to its pickup or its return to the pool. Either throw starts the Lie
 * routine, which makes the drop collectable after a delay; without a throw it stays uncollectable.
 * Contact with a hero's sensor then leads through GetCoin to Reward.
 */
#include "game/battle/drops/CoinInGame.h"

#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/battle/hero/PlayerControl.h"
#include "game/battle/hub/BattleScreen.h"
#include "game/battle/hub/GameManager.h"
#include "game/battle/hub/PrefabControl.h"
#include "game/battle/waves/SpawnManager.h"
#include "game/core/services/ObjectPool.h"
#include "game/core/sound/SoundManager.h"

namespace korvel {
namespace {

constexpr int valueCoin = 3;
constexpr float secondsUntilCollectable = 0.5f;
constexpr float fallingTorque = 10;

bool IsArenaPickup(TypeItemDrop kind) {
    // Relies on the enum's order: damageArena and whatever follows it count as arena kinds.
    return kind >= TypeItemDrop::damageArena;
}

}  // namespace

REGISTER_COMPONENT(CoinInGame);

void CoinInGame::Fields(FieldVisitor& field) {
    field("itemDrop", itemDrop);
    field("timeDestroy", timeDestroy);
    field("eff", eff);
}

std::string CoinInGame::Problem() const {
    return node().Get<Rigidbody>() ? "" : "its node has no Rigidbody";
}

void CoinInGame::OnCreate() {
    rib = node().Get<Rigidbody>();
}

void CoinInGame::OnEnable() {
    // The node is reused from the pool, so each use has to begin uncollectable again.
    SetCollectable(false);
}

void CoinInGame::ThrowCoin() {
    // Sideways the impulse is between -4 and 4, upwards between 3 and 4.
    rib->AddImpulse({2 * Random::Range(-2.0f, 2.0f), Random::Range(3.0f, 4.0f)});
    Run(Lie());
}

void CoinInGame::ThrowItem() {
    rib->AddTorque(fallingTorque);
    Run(Lie());
}

Routine CoinInGame::Lie() {
    co_await Seconds(secondsUntilCollectable);
    SetCollectable(true);
    // The first wait is taken off, so a timeDestroy of 6 means 0.5 and then 5.5 seconds.
    co_await Seconds(timeDestroy - secondsUntilCollectable);
    ObjectPool::Recycle(node());
}

void CoinInGame::SetCollectable(bool collectable) {
    isCollectable = collectable;
    if (eff) eff->SetActive(collectable);
}

void CoinInGame::OnTriggerStay(Collider& other) {
    // Entering is handled here as well, but staying matters: a hero who already stands in the drop
    // when it becomes collectable causes no new entry.
    const Node& sensor = other.node();
    if (sensor.layer != Layers::Physics("PickupSensor")) return;
    if (PlayerControl* hero = sensor.GetInParents<PlayerControl>()) GetCoin(*hero);
}

void CoinInGame::GetCoin(PlayerControl& collector) {
    // Reads and clears the flag in one step, so several contacts pay only once.
    if (!std::exchange(isCollectable, false)) return;
    Reward(collector);
    ObjectPool::Spawn(GameManager::Ins->prefabControl->effectCoin, node().WorldPosition());
    ObjectPool::Recycle(node());
}

void CoinInGame::Reward(PlayerControl& collector) const {
    const GameManager& hub = *GameManager::Ins;
    if (itemDrop == TypeItemDrop::coin) {
        hub.spawnManager->playerControl->coinCollect += valueCoin;
        return;
    }
    // An arena buff is the collector's; any other is the player's, whoever brought it in.
    if (IsArenaPickup(itemDrop)) return hub.screen->StartBuff(itemDrop, collector);
    SoundManager::PlayClip(TypeClip::itemPick);
    hub.screen->StartBuff(itemDrop, *hub.spawnManager->playerControl);
}

}  // namespace korvel
