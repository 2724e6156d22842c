#pragma once

#include <string>

#include "game/online/protocol/ServerTime.h"

namespace korvel {

/// A season as the server told it, and the time left in it, which counts down on game time.
class SeasonClock {
public:
    /// An empty `nowText` means the device's own time. Unreadable times leave the countdown as it
    /// was.
    bool SetTimes(const std::string& startText, const std::string& endText,
                  const std::string& nowText);

    /// Whole seconds: -1 until the server has answered, and 0 or less once the season is over.
    int CooldownTime() const;

    /// 0 until the server has answered.
    int session = 0;
    ServerTime timeStart;
    ServerTime timeEnd;
    ServerTime timeNow;

private:
    int secondsAtAnswer = -1;
    double answeredAt = 0;
};

}  // namespace korvel
