/*
 * Formats seconds as a countdown. Both versions of CountDownTimer take their parts from Divide, so
 * they round alike and show a negative time as zero.
 */
#include "game/core/time/Countdown.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/base/Numbers.h"

namespace korvel::MyUtils {
namespace {

struct TimeLeft {
    int days;
    int hours;
    int minutes;
    int seconds;
};

/// Rounds before it divides, so that 59.6 seconds are a minute and not sixty seconds.
TimeLeft Divide(float timer) {
    const int total = std::max(0, Numbers::RoundHalfToEven(timer));
    // 93784 seconds give 1 day, 2 hours, 3 minutes and 4 seconds. Days are not wrapped; the other
    // parts are.
    return {total / 86400, total / 3600 % 24, total / 60 % 60, total % 60};
}

}  // namespace

// 3725 seconds show as "02:05", without their hour.
std::string CountDownTimer(float timer) {
    const TimeLeft left = Divide(timer);
    return fmt::format("{:02}:{:02}", left.minutes, left.seconds);
}

std::string CountDownTimer(float timer, bool isFull) {
    const TimeLeft left = Divide(timer);
    const std::string days = isFull ? fmt::format("{:02}D {:02}H ", left.days, left.hours) : "";
    return fmt::format("{}{:02}M {:02}S ", days, left.minutes, left.seconds);
}

std::string GetSuffix(int day) {
    switch (day) {
        case 1: return "st";
        case 2: return "nd";
        case 3: return "rd";
        default: return "th";
    }
}

}  // namespace korvel::MyUtils
