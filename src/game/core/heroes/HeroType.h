#pragma once

#include "engine/base/NamedEnum.h"

namespace korvel {

/// Aldric, Brunna, Sylwen, Kaelen and Vesper. The names are part of preference keys.
NAMED_ENUM(HeroType, None, Player1, Player2, Player3, Player4, Player5, End);

/// The look that a weapon gives its hero, as an index into the hero's skins: 0 is the plain weapon
/// and N that of item set N.
NAMED_ENUM(SkinPlayer, skin1, Blaze, ChaosEarth, Emperor, Heroic, InternalFlame, King, Ragnarok,
           Undea);

}  // namespace korvel
