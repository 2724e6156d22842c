#pragma once

#include <algorithm>

namespace korvel::ForgeRules {

/// A roll runs from 0 to this, both included.
inline constexpr int highestRoll = 100;

constexpr bool Succeeds(int roll, int ratioSuccess) {
    return roll <= ratioSuccess;
}

/// What a failed attempt gives back: one stone for every five begun, and ten at most.
constexpr int GetStone(int stonesPaid) {
    return stonesPaid <= 1 ? 0 : std::min((stonesPaid + 4) / 5, 10);
}

}  // namespace korvel::ForgeRules
