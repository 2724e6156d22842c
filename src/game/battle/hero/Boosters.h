#pragma once

#include <string>
#include <vector>

namespace korvel {

struct HeroPerks;

namespace Boosters {

/// What the preference `TickKey` holds for a booster that the next battle is to use.
inline constexpr int ticked = 2;

std::string TickKey(int id);
/// The preference that holds how many the player owns.
std::string CountKey(int id);

/// Switches the ticked boosters on in `perks`, uses one of each up, unticks them and gives their
/// ids.
std::vector<int> UseTicked(HeroPerks& perks);

}  // namespace Boosters

}  // namespace korvel
