#pragma once

namespace korvel {

/// The battle's state, its heroes and its living enemies; nothing outside a battle.
void PrintBattle();

}  // namespace korvel
