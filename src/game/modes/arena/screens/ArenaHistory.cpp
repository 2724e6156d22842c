/*
 * Shows the saved arena fights and the player's win and loss totals each time the popup is
 * enabled. The rows come from a fresh load of the stored history, while the totals come from the
 * shared ArenaFight, so the two need not add up to the same number. A row knows nothing of the
 * lobby: it gets its revenge as an action and connects it to its button.
 */
#include "game/modes/arena/screens/ArenaHistory.h"

#include <algorithm>

#include "engine/scene/SceneCall.h"
#include "engine/ui/Button.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Text.h"
#include "game/core/sound/SoundManager.h"
#include "game/core/toolbox/Texts.h"
#include "game/modes/arena/ArenaFight.h"
#include "game/modes/arena/ArenaHistoryDataInfos.h"
#include "game/modes/arena/screens/CanvasArena.h"

namespace korvel {

REGISTER_COMPONENT(ArenaHistory);
REGISTER_COMPONENT(ArenaHistoryInfo);

void ArenaHistory::Fields(FieldVisitor& field) {
    PopupBase::Fields(field);
    field("lobby", lobby);
    field("parentGrid", parentGrid);
    field("txtWin", txtWin);
    field("txtLose", txtLose);
    field("goEmpty", goEmpty);
}

void ArenaHistory::Operations(OperationVisitor& operation) {
    operation("Show", [this] { Show(); });
    operation("OnClose", [this] {
        SoundManager::PlayClip(TypeClip::click);
        Hide();
    });
}

void ArenaHistory::OnEnable() {
    PopupBase::OnEnable();
    const std::vector<ArenaHistoryDataInfo> rows =
        ArenaHistoryDataInfos::Load().arenaHistoryDataInfos;
    goEmpty->SetActive(rows.empty());
    // The callback holds its own copy of the rows, since the local vector ends with this method
    // and the list may fill a row later.
    parentGrid->Fill<ArenaHistoryInfo>(rows.size(), [this, rows](ArenaHistoryInfo& row, int index) {
        const ArenaHistoryDataInfo& data = rows.at(index);
        row.Init(data, [lobby = lobby, data] {
            // The click can come long after the row was filled, so the lobby reference is tested
            // first.
            if (lobby) lobby->OnClickRevenge(data);
        });
    });
    const ArenaFight& fight = ArenaFight::Get();
    const int wins = std::max(0, fight.totalWin);
    // 10 matches with 4 wins give 6 losses, and more wins than matches give 0. The inner max keeps
    // the upper bound from falling below 0, which std::clamp requires.
    const int losses =
        std::clamp(fight.totalMatch - fight.totalWin, 0, std::max(0, fight.totalMatch));
    txtWin->SetParameter("N", ": " + std::to_string(wins));
    txtLose->SetParameter("N", ": " + std::to_string(losses));
}

void ArenaHistoryInfo::Fields(FieldVisitor& field) {
    field("txtNameEnemy", txtNameEnemy);
    field("txtDay", txtDay);
    field("txtStatus", txtStatus);
    field("btnRevenge", btnRevenge);
}

void ArenaHistoryInfo::Init(const ArenaHistoryDataInfo& data, Action onRevenge) {
    txtDay->SetPlainText(data.dateTime);
    txtNameEnemy->SetPlainText(data.enemyInfo.username);
    txtStatus->SetText(data.isWin
                           ? " <color=#00ff00ff>" + MyUtils::ToUpper(Tr("VICTORY")) + "</color>"
                           : " <color=#ff0000ff>" + MyUtils::ToUpper(Tr("DEFEAT")) + "</color>");
    // A won fight, or a loss already revenged, offers no button.
    btnRevenge->node().SetActive(!data.isWin && !data.isRevenge);
    // Rows are reused for other fights, so the former action is removed first; otherwise one click
    // would also start the revenge of an earlier fight.
    btnRevenge->clicked.Disconnect(*this);
    btnRevenge->clicked.Connect(*this, std::move(onRevenge));
}

}  // namespace korvel
