#pragma once

#include <string>

namespace korvel::MyUtils {

/// "02:05". Whole hours are dropped, and a time that has run out shows as zero.
std::string CountDownTimer(float timer);
/// "01D 02H 03M 04S " when full, else "03M 04S ".
std::string CountDownTimer(float timer, bool isFull);

/// "st", "nd" and "rd" for the first three days, and "th" for every other.
std::string GetSuffix(int day);

}  // namespace korvel::MyUtils
