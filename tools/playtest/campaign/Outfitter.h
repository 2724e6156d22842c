#pragma once

namespace korvel::Outfitter {

/// Gives the selected hero the plainest weapon of its kind, if it holds none.
void HandOutWeapon();

/// Spends the selected hero's earnings as a sensible player would, at the game's own prices and
/// odds: it wears the best of the bag, sells the rest, buys gear that is a real step up, and then
/// upgrades, forges and trains, cheapest first.
void Spend();

/// Only sells what is not worn, so that the bag never fills.
void ClearBag();

}  // namespace korvel::Outfitter
