/*
 * Changes the player's saved progress from a panel of buttons, and offers the same actions as
 * named operations. Start wires the buttons; currencies go through Wallet, while map and hero
 * changes load the record, alter it and save it. The select-level screen, if the scene has one, is
 * redrawn after the save so that it can show the new state.
 */
#include "game/devtools/HackControl.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneCall.h"
#include "game/core/DataControl.h"
#include "game/core/progress/DataListMap.h"
#include "game/core/progress/MapControl.h"
#include "game/core/services/EventDispatcher.h"
#include "game/frontend/map/SelectLevel.h"
#include "game/menu/store/Wallet.h"

namespace korvel {
namespace {

void RedrawMap() {
    // Where the scene has no such screen, the change is saved and there is nothing to redraw.
    if (auto* map = Scene::Find<SelectLevel>()) map->LoadataMap();
}

void ConnectChange(Button& button, Component& owner, Currency currency, int64_t amount) {
    // Currency and amount are captured by value, because the click comes long after this function
    // has returned.
    button.clicked.Connect(owner, [currency, amount] { Wallet::Change(currency, amount); });
}

void ConnectReset(Button& button, Component& owner, Currency currency) {
    button.clicked.Connect(owner, [currency] { Wallet::Reset(currency); });
}

/// The level whose victory opens the first locked one: the one before it, across a stage's end.
std::optional<MapPosition> LevelBeforeFirstLock(const DataListMap& map) {
    const MapPosition locked = map.FindMissionLast2();
    // A lock on stage 2, level 3 gives stage 2, level 2.
    if (locked.level > 0) return MapPosition{locked.stage, locked.level - 1};
    // The very first level is never locked, so this is what the search gives when none is.
    if (locked.stage == 0) return std::nullopt;
    // The lock is on a stage's first level, so the answer is the last level of the stage before. A
    // lock on stage 2, level 0 gives stage 1, level 6 if that stage has 7 levels.
    const DataMap& before = map.listStage.at(locked.stage - 1);
    // An empty stage has no last level; without this test the index would be -1.
    if (before.listLevel.empty()) return std::nullopt;
    return MapPosition{locked.stage - 1, static_cast<int>(before.listLevel.size()) - 1};
}

}  // namespace

void HackControl::Fields(FieldVisitor& field) {
    field("btnHAck", btnHAck);
    field("popupHack", popupHack);
    field("btnClose", btnClose);
    field("btnGem", btnGem);
    field("btnCoin", btnCoin);
    field("btnLvUp", btnLvUp);
    field("btnOpenMap", btnOpenMap);
    field("btnFullMap", btnFullMap);
    field("btnResetCoin", btnResetCoin);
    field("btnResetGem", btnResetGem);
}

void HackControl::Operations(OperationVisitor& operation) {
    operation("OnClickOpenMap", Action(OnClickOpenMap));
    operation("OnClickOpenFullMap", Action(OnClickOpenFullMap));
    operation("OnClickLevelUp", Action(OnClickLevelUp));
    // Stone, ticket and war coin have no button on the panel and are changed only through these
    // operations.
    operation("OnClickAddStone", [] { Wallet::Change(Currency::stone, 100000); });
    operation("OnClickAddticket", [] { Wallet::Change(Currency::ticket, 10000); });
    operation("OnClickAddWarCoin", [] { Wallet::Change(Currency::war, 10000); });
    operation("OnClickResetStone", [] { Wallet::Reset(Currency::stone); });
    operation("OnClickResetTicket", [] { Wallet::Reset(Currency::ticket); });
}

void HackControl::Start() {
    // The panel's button and its close button only switch the popup; the component itself stays
    // active.
    btnHAck->clicked.Connect(*this, [this] { popupHack->SetActive(true); });
    btnClose->clicked.Connect(*this, [this] { popupHack->SetActive(false); });
    ConnectChange(*btnCoin, *this, Currency::coin, 1000);
    ConnectChange(*btnGem, *this, Currency::gem, 1000);
    btnOpenMap->clicked.Connect(*this, OnClickOpenMap);
    btnFullMap->clicked.Connect(*this, OnClickOpenFullMap);
    btnLvUp->clicked.Connect(*this, OnClickLevelUp);
    ConnectReset(*btnResetCoin, *this, Currency::coin);
    ConnectReset(*btnResetGem, *this, Currency::gem);
}

void HackControl::OnClickOpenMap() {
    DataListMap map = DataListMap::Load();
    const std::optional<MapPosition> won = LevelBeforeFirstLock(map);
    // With nothing left to unlock, the save is not touched.
    if (!won) return;
    // The final 0 stands for the stars of the pretended victory.
    map.OpenNextMap(won->stage, won->level, true, 0);
    map.Save();
    RedrawMap();
}

void HackControl::OnClickOpenFullMap() {
    DataListMap map = DataListMap::Load();
    map.OpenFullMap();
    map.Save();
    RedrawMap();
}

void HackControl::OnClickLevelUp() {
    HeroInfo* hero = DataControl::Ins->FindHero(MapControl::Ins->heroType);
    // An unknown hero ends it here, before anything is saved or posted.
    if (!hero) return;
    HeroInfo2& record = hero->LoadRecord();
    // At the highest level the number stays, but the record is still saved and the quest event
    // still posted.
    if (record.currentLevel < hero->maxLevel) ++record.currentLevel;
    hero->SaveRecord();
    if (auto* map = Scene::Find<SelectLevel>()) map->LoadDataHero();
    EventDispatcher::PostEvent(EventID::Quest, TypeQuest::morePower1);
}

REGISTER_COMPONENT(HackControl);

}  // namespace korvel
