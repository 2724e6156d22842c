#pragma once

namespace korvel {

/// Loads the menu as a player finds it on coming back from a battle: on the campaign map, with the
/// tutorials over and today's starter-pack offer already seen.
void LoadMenuOnMap();

}  // namespace korvel
