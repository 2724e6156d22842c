/*
 * Runs the arena lobby, from opening the popup to leaving it for a fight. Enabling it hands the
 * test switches to `ArenaFight`, resets the panels, sums up the selected hero and shows the rank
 * as soon as the fight reports ready. A search goes out through `ServerManager`, and its answer
 * comes back to `OnCompleteFindMatch`, which stores the opponent in `ArenaFight` rather than here.
 * The fight and revenge buttons only ask `ArenaFight` to start, and the lobby closes when it
 * agrees.
 */
#include "game/modes/arena/screens/CanvasArena.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/scene/SceneCall.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/hero/HeroStats.h"
#include "game/core/DataControl.h"
#include "game/core/heroes/HeroesData.h"
#include "game/core/sound/SoundManager.h"
#include "game/core/toolbox/Network.h"
#include "game/economy/bag/Loadout.h"
#include "game/menu/CanvasMenu.h"
#include "game/menu/widgets/HeroFigure.h"
#include "game/modes/arena/ArenaFight.h"
#include "game/modes/arena/ArenaRating.h"
#include "game/modes/arena/screens/ArenaFindMatch.h"
#include "game/modes/arena/screens/ArenaFindResult.h"
#include "game/modes/arena/screens/ArenaHistory.h"
#include "game/modes/arena/screens/ArenaInfo.h"
#include "game/modes/arena/screens/ArenaLeaderboard.h"
#include "game/modes/arena/screens/ArenaShop.h"
#include "game/online/client/Account.h"
#include "game/online/client/ServerManager.h"

namespace korvel {
namespace {

// The bounds for numbers that come in a record. The highest hero index accepted is two below
// `End`.
constexpr int lastHero = static_cast<int>(HeroType::End) - 2;
constexpr int lastSkin = static_cast<int>(SkinPlayer::Undea);

/// The server's numbers of a hero and a skin, where this game has them.
LeaderboardArenaInfo Clamped(LeaderboardArenaInfo record) {
    // A number out of range is moved to the nearest bound instead of the opponent being refused,
    // so a hero of -1 becomes 0. The record is a copy, and the caller's stays as it was.
    record.hero_arena = std::clamp(record.hero_arena, 0, lastHero);
    record.skin_arena = std::clamp(record.skin_arena, 0, lastSkin);
    return record;
}

}  // namespace

REGISTER_COMPONENT(CanvasArena);

void CanvasArena::Fields(FieldVisitor& field) {
    PopupBase::Fields(field);
    field("txtTime", txtTime);
    field("txtExp", txtExp);
    field("txtPower", txtPower);
    field("imgRankCurr", imgRankCurr);
    field("imgEloFill", imgEloFill);
    field("ske", ske);
    field("board", board);
    field("history", history);
    field("findMatch", findMatch);
    field("findResult", findResult);
    field("info", info);
    field("shop", shop);
    field("isTest", isTest);
    field("isCheckInterNet", isCheckInterNet);
}

void CanvasArena::Operations(OperationVisitor& operation) {
    // The scene passes the flag as a number, and anything but 0 opens the shop too.
    operation("Show", [this](int isShowShop) { Show(isShowShop != 0); });
    operation("OnClickFindMatch", [this] { OnClickFindMatch(); });
    operation("OnClickFight", [this] { OnClickFight(); });
    operation("OnClickHistory", [this] {
        SoundManager::PlayClip(TypeClip::click);
        history->Show();
    });
    operation("OnClickDetail", [this] {
        SoundManager::PlayClip(TypeClip::click);
        info->Show();
    });
    operation("OnClickShop", [this] {
        SoundManager::PlayClip(TypeClip::click);
        shop->Show();
    });
    operation("OnClose", [this] {
        SoundManager::PlayClip(TypeClip::click);
        Hide();
    });
}

void CanvasArena::Show(bool isShowShop) {
    ArenaFight::Get();
    PopupBase::Show();
    if (isShowShop) shop->Show();
}

void CanvasArena::OnEnable() {
    PopupBase::OnEnable();
    ArenaFight& fight = ArenaFight::Get();
    // Written at each opening because the fight object outlives this screen and would otherwise
    // keep older switches.
    fight.isTest = isTest;
    fight.isCheckInterNet = isCheckInterNet;
    // Without a running season, that is with a session of 0 or less, the dates are left blank.
    const SeasonClock& season = ServerManager::Instance->arena;
    txtTime->SetText(
        season.session > 0 ? season.timeStart.DayFirst() + " - " + season.timeEnd.DayFirst() : "");
    findMatch->node().SetActive(false);
    findResult->node().SetActive(false);
    board->Show();
    LoadDataHero();
    // Must follow `LoadDataHero`, which fills both sums. They are added before rounding, so 120.4
    // and 350.3 show as 471.
    txtPower->SetText(std::to_string(std::lround(damage + hp)));
    fight.bonusEloRank = 0;
    board->ownRecordKnown.Connect(*this, [this] { ShowRank(); });
    // The rank may be ready at once, and then no timer is started. Otherwise two ways lead to it:
    // the board's signal, and a poll ten times a second that cancels itself on success. Both may
    // call `ShowRank`, which only redraws and so can run more than once.
    if (!ShowRank())
        Every("CheckReadyData", 0.1f, 0.1f, [this] {
            if (ShowRank()) CancelTimer("CheckReadyData");
        });
}

void CanvasArena::OnDisable() {
    // Takes back what `OnEnable` set up. A lobby closed before its rank arrived would otherwise go
    // on polling, and each reopening would connect to the board again.
    CancelTimer("CheckReadyData");
    board->ownRecordKnown.Disconnect(*this);
    PopupBase::OnDisable();
}

// Draws the rank if it can. Until then it shows the account's own rating with an empty bar, and
// the false it returns keeps the poll in `OnEnable` running.
bool CanvasArena::ShowRank() {
    ArenaFight& fight = ArenaFight::Get();
    if (!fight.CheckReady()) {
        txtExp->SetText(std::to_string(Account::EloMe()));
        imgEloFill->fill = 0;
        return false;
    }
    // The user's record and the ranks are read only after `CheckReady` has passed.
    const int elo = fight.userInfo()->elo;
    // The share is capped, so a rating beyond the next rank's, say a share of 1.2, still draws a
    // full bar.
    imgEloFill->fill = std::min(ArenaRating::ShareOf(elo, fight.rankNext), 1.0f);
    txtExp->SetText(fmt::format("{}/{}", elo, fight.rankNext.elo));
    imgRankCurr->image = fight.rankCurr.iconRank;
    return true;
}

void CanvasArena::LoadDataHero() {
    HeroInfo& hero = Loadout::SelectedHero();
    // A slot whose item has left the bag is emptied for good.
    for (int slot = 0; slot < 3; ++slot) Loadout::Worn(hero, slot);
    // Comes after the loop above, so that slots it has just emptied add nothing to the sums.
    const Equipment worn = SumEquipment(hero.heroInfo2, DataItem2::Load(), *DataControl::Ins);
    const HeroStats stats = TotalStats(hero, hero.heroInfo2.currentLevel, worn.stats);
    // Only a legendary weapon brings its own skin. Any other weapon, or none, shows skin 0.
    const bool legendary = worn.weapon && worn.weapon->typeItemDetail == TypeItemDetail::Legendary;
    ske->Show(hero.heroType, legendary ? static_cast<int>(worn.weapon->skin) : 0);
    damage = stats.attack;
    hp = stats.hp;
}

void CanvasArena::OnClickFindMatch() {
    // Returns before anything is touched, so the panels and the last opponent stay as they are
    // when there is no connection.
    if (!MyUtils::IsInternetAvailable()) {
        CanvasMenu::LogMessage(Tr("No Internet Connection"));
        return;
    }
    SoundManager::PlayClip(TypeClip::pvpClose);
    // A new search ends the countdown against the last opponent.
    findResult->node().SetActive(false);
    ServerManager::Instance->GetFindMatch({*this,
                                           [this](int status, const ServerManager::OwnRow& record) {
                                               OnCompleteFindMatch(status, record);
                                           }},
                                          false);
    // Clears the lobby's other panels away for the search. `OnCompleteFindMatch` brings the board
    // back if nobody is found.
    board->OnClose();
    history->Hide();
    info->Hide();
    shop->Hide();
    findMatch->Show();
}

void CanvasArena::OnCompleteFindMatch(int status,
                                      const std::optional<LeaderboardArenaInfo>& record) {
    ArenaFight& fight = ArenaFight::Get();
    // Both are needed: a good status without a record also counts as no match.
    if (status == Status::ok && record) {
        fight.SetOpponent(Clamped(*record));
        findMatch->ShowResult();
        return;
    }
    // Drops the opponent of an earlier search, so that a failed one does not leave it in place.
    fight.SetOpponent(std::nullopt);
    findMatch->node().SetActive(false);
    findResult->node().SetActive(false);
    board->Show();
    CanvasMenu::LogMessage(Tr("Not match found"));
}

void CanvasArena::OnClickFight() {
    // A start that is refused leaves the lobby and the opponent's preview open.
    if (!ArenaFight::Get().StartFight()) return;
    findResult->node().SetActive(false);
    Hide();
}

void CanvasArena::OnClickRevenge(const ArenaHistoryDataInfo& data) {
    // Works like `OnClickFight`, but the opponent comes from a history entry, so no search has to
    // come first. The history closes only once the fight has been accepted.
    if (!ArenaFight::Get().StartRevenge(data)) return;
    history->Hide();
    findResult->node().SetActive(false);
    Hide();
}

}  // namespace korvel
