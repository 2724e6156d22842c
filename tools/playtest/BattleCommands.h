#pragma once

namespace korvel {

/// The battle's state, what the view shows of the field, its heroes and its living enemies; nothing
/// outside a battle.
void PrintBattle();

}  // namespace korvel
