/*
 * Stores the arena's recent fights as one list in a save file. `SaveHistory` loads the list,
 * updates or adds a row, and writes it all back, so callers hold no history of their own. New rows
 * go to the end, which keeps the oldest at the front, where it is dropped.
 */
#include "game/modes/arena/ArenaHistoryDataInfos.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/Environment.h"
#include "game/core/Config.h"
#include "game/core/saves/SaveFiles.h"
#include "game/online/protocol/ServerTime.h"

namespace korvel {

ArenaHistoryDataInfos ArenaHistoryDataInfos::Load() {
    return MyUtils::LoadGameData<ArenaHistoryDataInfos>(Config::DATA_FILE_HISTORY);
}

bool ArenaHistoryDataInfos::Save() const {
    return MyUtils::SaveData(Config::DATA_FILE_HISTORY, *this);
}

int ArenaHistoryDataInfos::GetNextId() const {
    // `max` must not be called on an empty range.
    if (arenaHistoryDataInfos.empty()) return 0;
    return std::ranges::max(arenaHistoryDataInfos, {}, &ArenaHistoryDataInfo::id).id + 1;
}

void ArenaHistoryDataInfos::SaveHistory(int id, const LeaderboardArenaInfo& enemyInfo,
                                        const std::string& dateTime, bool isWin, bool isRevenge) {
    ArenaHistoryDataInfos history = Load();
    auto& rows = history.arenaHistoryDataInfos;
    const auto row = std::ranges::find(rows, id, &ArenaHistoryDataInfo::id);
    if (row != rows.end()) {
        row->isRevenge = true;
        row->isWin = isWin;
        row->dateTime = dateTime;
    } else {
        // With ids 0 to 9, row 0 goes and the new row gets id 10. The highest id is at the end, so
        // dropping the front does not free it for reuse.
        if (std::ssize(rows) >= maxFights) rows.erase(rows.begin());
        rows.push_back({.id = history.GetNextId(),
                        .dateTime = dateTime,
                        .isWin = isWin,
                        .isRevenge = isRevenge,
                        .enemyInfo = enemyInfo});
    }
    history.Save();
}

std::string ArenaHistoryDataInfos::Now() {
    const ServerTime now{Environment::Current().LocalSeconds()};
    // The second modulo handles times before the epoch: -3600 becomes 82800, which is 23:00,
    // instead of a negative hour.
    const int64_t secondsOfDay = (now.seconds % 86400 + 86400) % 86400;
    return fmt::format("{} {:02}:{:02}", now.MonthFirst(), secondsOfDay / 3600,
                       secondsOfDay / 60 % 60);
}

}  // namespace korvel
