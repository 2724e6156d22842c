/*
 * Keeps the opponent and the player's own record on one node that survives scene changes. An
 * opponent is set first, and `StartFight` then loads the battle; `StartRevenge` does both for a
 * row of the history. After the fight, `ArenaLobby::Settle` reaches the own record, the history
 * and the rank through the overrides here.
 */
#include "game/modes/arena/ArenaFight.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Terms.h"
#include "game/core/progress/MapControl.h"
#include "game/core/sound/SoundManager.h"
#include "game/core/toolbox/Network.h"
#include "game/core/toolbox/Texts.h"
#include "game/menu/CanvasMenu.h"
#include "game/modes/arena/ArenaRating.h"

namespace korvel {

REGISTER_COMPONENT(ArenaFight);

ArenaFight& ArenaFight::Get() {
    if (ArenaFight* fight = Find()) return *fight;
    return Scene::Create("ArenaFight").Add<ArenaFight>();
}

void ArenaFight::OnCreate() {
    // A second instance removes its own node, so the first one keeps its data.
    if (Ins && Ins != this) {
        node().Destroy();
        return;
    }
    Ins = *this;
    Scene::KeepAcrossScenes(node());
}

void ArenaFight::SetOwnRecord(const std::optional<LeaderboardArenaInfo>& record) {
    own = record;
}

void ArenaFight::SetOpponent(std::optional<LeaderboardArenaInfo> opponent) {
    // Read before the move below. Without an opponent, `enemyInfo` goes back to its defaults, so
    // the flag alone tells whether it means anything.
    hasOpponent = opponent.has_value();
    enemyInfo = std::move(opponent).value_or(LeaderboardArenaInfo{});
}

bool ArenaFight::StartFight() {
    if (!hasOpponent) return false;
    SoundManager::PlayClip(TypeClip::pvpClose);
    MapControl::Ins->modeGame = ModeGame::Arena;
    CanvasMenu::LoadScene("GamePlay");
    return true;
}

bool ArenaFight::StartRevenge(const ArenaHistoryDataInfo& row) {
    if (!MyUtils::IsInternetAvailable()) {
        CanvasMenu::LogMessage(Tr("No Internet Connection"));
        return false;
    }
    // Keeps the row's result and date and only marks it as revenged. The result of the new fight
    // is written when it is settled.
    ArenaHistoryDataInfos::SaveHistory(row.id, row.enemyInfo, row.dateTime, row.isWin, true);
    isRevenge = true;
    // Lets `SaveHistory` find this same row after the battle.
    idHistory = row.id;
    SetOpponent(row.enemyInfo);
    return StartFight();
}

bool ArenaFight::CheckReady() {
    if (!own) return false;
    const ArenaRankData ranks = ArenaRankData::Load();
    rankCurr = ranks.FindRankWithElo(own->elo);
    // At the top rank this is the top rank itself, because the lookup clamps the number.
    rankNext = ArenaRating::FindRankNext(ranks, rankCurr.rank + 1);
    // Benefits go by position: "5", "10", "20" mean a rating bonus of 5 percent, 10 for
    // `bonusItemHp` and 20 for `bonusItemDamage`.
    const std::vector<std::string>& benefit = rankCurr.benefit;
    if (!benefit.empty()) bonusEloRank = Extension::ConvertStringToInt(benefit[0]);
    if (benefit.size() >= 2)
        bonusItemHp = static_cast<float>(Extension::ConvertStringToInt(benefit[1]));
    if (benefit.size() >= 3)
        bonusItemDamage = static_cast<float>(Extension::ConvertStringToInt(benefit[2]));
    return true;
}

bool ArenaFight::CheckRankUpLocal() {
    // The check writes the new rank into `own`, so asking again at the same rating gives false.
    return own && ArenaRating::CheckRankUpLocal(ArenaRankData::Load(), *own);
}

void ArenaFight::SaveHistory(bool isWin, bool wasRevenge) {
    // Ids start at 0, so -1 matches no row and a new one is added.
    ArenaHistoryDataInfos::SaveHistory(wasRevenge ? idHistory : -1, enemyInfo,
                                       ArenaHistoryDataInfos::Now(), isWin, wasRevenge);
}

}  // namespace korvel
