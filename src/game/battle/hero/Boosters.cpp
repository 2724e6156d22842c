/*
 * Turns the boosters ticked in the preferences into flags on HeroPerks and pays for them. A
 * booster's id is its index in flagById and also part of both preference keys, so the three must
 * agree.
 */
#include "game/battle/hero/Boosters.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "engine/io/Prefs.h"
#include "game/battle/hero/HeroPerks.h"
#include "game/core/Config.h"

namespace korvel::Boosters {

namespace {

// The position is the id, so reordering entries would switch on a different booster than the one
// paid for.
constexpr std::array flagById = {&HeroPerks::usingTimeControl,   &HeroPerks::usingFixedDamage,
                                 &HeroPerks::usingBleedEffect,   &HeroPerks::usingDefIncrease,
                                 &HeroPerks::usingReverseDamage, &HeroPerks::usingPowerFull};

}  // namespace

std::string TickKey(int id) {
    return fmt::format("Skill{}use", id);
}

std::string CountKey(int id) {
    return fmt::format("{}{}", Config::COUNT_BUY_BOSSTER, id);
}

std::vector<int> UseTicked(HeroPerks& perks) {
    std::vector<int> used;
    for (int id = 0; id < std::ssize(flagById); ++id) {
        const bool isTicked = Prefs::GetInt(TickKey(id)) == ticked;
        perks.*flagById[id] = isTicked;
        Prefs::SetInt(TickKey(id), 0);
        if (!isTicked) continue;
        // Raising the count to at least 1 first keeps it from going negative: 3 becomes 2, and 0
        // stays 0.
        Prefs::SetInt(CountKey(id), std::max(Prefs::GetInt(CountKey(id)), 1) - 1);
        used.push_back(id);
    }
    return used;
}

}  // namespace korvel::Boosters
