/*
 * Runs the wait of the opponent search: after `timeWait` seconds the opponent held by `ArenaFight`
 * goes to the lobby's preview, and this screen closes.
 */
#include "game/modes/arena/screens/ArenaFindMatch.h"

#include "engine/scene/SceneCall.h"
#include "game/core/sound/SoundManager.h"
#include "game/modes/arena/ArenaFight.h"
#include "game/modes/arena/screens/ArenaFindResult.h"
#include "game/modes/arena/screens/ArenaLeaderboard.h"
#include "game/modes/arena/screens/CanvasArena.h"

namespace korvel {

REGISTER_COMPONENT(ArenaFindMatch);

void ArenaFindMatch::Fields(FieldVisitor& field) {
    field("lobby", lobby);
    field("timeWait", timeWait);
}

void ArenaFindMatch::Operations(OperationVisitor& operation) {
    operation("OnClose", [this] { OnClose(); });
}

void ArenaFindMatch::ShowResult() {
    if (IsLive()) Rerun(showing, IShowResult());
}

Routine ArenaFindMatch::IShowResult() {
    co_await Seconds(timeWait);
    FindResult();
}

void ArenaFindMatch::FindResult() {
    ArenaFight& fight = ArenaFight::Get();
    // Without an opponent the screen stays open, and the player can leave through `OnClose`.
    if (!fight.HasOpponent()) return;
    SoundManager::PlayClip(TypeClip::pvpFindMatch);
    lobby->Preview().Show(fight.enemyInfo);
    node().SetActive(false);
}

void ArenaFindMatch::OnClose() {
    SoundManager::PlayClip(TypeClip::click);
    // Ends the wait, which could otherwise still bring up the preview after the player has
    // returned to the board.
    StopRoutines();
    lobby->Board().Show();
    node().SetActive(false);
}

}  // namespace korvel
