#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace korvel {

class BaseCharacterController;

/// A group whose children mark where rockets start, and at what angle.
class Player3Skill5 : public Component {
public:
    /// Launches one from each marker. The group is destroyed.
    void Move(BaseCharacterController& attacker, const Template& rocket);
};

}  // namespace korvel
