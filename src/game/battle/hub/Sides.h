#pragma once

#include "game/core/BattleTypes.h"

namespace korvel {

class Node;

/// Mixed into the component of an attack object, so that it changes sides with its node.
class Sided {
public:
    virtual ~Sided() = default;

    TypeCharacter typeChar = TypeCharacter::Actor;
};

// Move a node and all below it, hidden nodes too, to one side: tags, physics layers and the
// `Sided` components of attack objects. No node is shown or hidden by it.
void ChangeLayerToEnemy(Node& target);
void ChangeLayerToPlayer(Node& target);

}  // namespace korvel
