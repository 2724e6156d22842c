/*
 * Keeps the day's count of tournament plays in the preferences, prices a play and words the
 * countdown. CheckNextDay has to run before the count is read, or the last day's count still
 * holds.
 */
#include "game/modes/tournament/TournamentPlays.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/io/Prefs.h"
#include "game/core/time/Dates.h"

namespace korvel::TournamentPlays {
namespace {

constexpr const char* playsKey = "DataCountPlayTournament";
constexpr const char* dayName = "DataDayTournament";

}  // namespace

int CountTimePlay() {
    return Prefs::GetInt(playsKey, playsPerDay);
}

void SetCountTimePlay(int plays) {
    Prefs::SetInt(playsKey, plays);
}

// At cost 1, a count of 10 asks for a video and 9 down to 1 ask for one ticket. Other costs come
// back unchanged while plays are left.
int GetTicketPlay(int cost) {
    const int left = CountTimePlay();
    if (left <= 0) return refused;
    if (cost != 1) return cost;
    if (left == playsPerDay) return byVideo;
    return left > playsPerDay ? refused : 1;
}

bool CheckNextDay() {
    if (!MyUtils::IsNewDay(dayName)) return false;
    SetCountTimePlay(playsPerDay);
    MyUtils::SetCurrentDay(dayName);
    return true;
}

std::string CountdownText(int secondsLeft) {
    // A time below 0 counts as 0. 90061 seconds give 01D 01H 01M 01S.
    const int left = std::max(secondsLeft, 0);
    const int day = left / 86400;
    const int hour = left % 86400 / 3600;
    const int minute = left % 3600 / 60;
    const int second = left % 60;
    return fmt::format("{:02}D {:02}H {:02}M {:02}S", day, hour, minute, second);
}

}  // namespace korvel::TournamentPlays
