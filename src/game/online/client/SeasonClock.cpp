/*
 * Turns the server's start, end and current time into a number of seconds left, then counts down
 * from the moment of the answer, so later changes to the device's date don't move it.
 */
#include "game/online/client/SeasonClock.h"

#include <algorithm>
#include <limits>

#include "engine/base/Environment.h"
#include "engine/base/Time.h"

namespace korvel {

bool SeasonClock::SetTimes(const std::string& startText, const std::string& endText,
                           const std::string& nowText) {
    const auto start = ServerTime::Parse(startText);
    const auto end = ServerTime::Parse(endText);
    const auto now = nowText.empty() ? ServerTime{Environment::Current().LocalSeconds()}
                                     : ServerTime::Parse(nowText);
    // Checked before any field is written, so a bad answer cannot leave half a season behind.
    if (!start || !end || !now) return false;

    timeStart = *start;
    timeEnd = *end;
    timeNow = *now;
    using Limits = std::numeric_limits<int>;
    secondsAtAnswer = static_cast<int>(
        std::clamp<int64_t>(end->seconds - now->seconds, Limits::min(), Limits::max()));
    answeredAt = Time::PreciseNow();
    return true;
}

int SeasonClock::CooldownTime() const {
    if (secondsAtAnswer <= 0) return secondsAtAnswer;
    // Stops at 0 when the time runs out during play, so it does not slip to -1, the value for no
    // answer.
    return std::max(
        0, secondsAtAnswer - static_cast<int>(Time::PreciseNow() - answeredAt + Time::slack));
}

}  // namespace korvel
