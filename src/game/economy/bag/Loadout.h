#pragma once

#include <optional>

#include "game/core/items/DataItem2.h"

namespace korvel {
struct HeroInfo;
}

/// What the heroes wear. Several of them may wear the same entry of the bag.
namespace korvel::Loadout {

/// The hero of the next battle, with its record read afresh.
HeroInfo& SelectedHero();

bool CanWear(const HeroInfo& hero, TypeItem kind);
/// The entry in one of the three slots. A slot whose entry has left the bag is emptied for good.
std::optional<DataItemInfo2> Worn(HeroInfo& hero, int slot);
/// Fills or empties the slot of the entry's kind.
void SetWorn(HeroInfo& hero, const DataItemInfo2& entry, bool isWorn);
void TakeOffEveryHero(int id);

}  // namespace korvel::Loadout
