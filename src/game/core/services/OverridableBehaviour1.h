#pragma once

#include "engine/scene/Component.h"

namespace korvel {

/// A component that `ManagerUpdate` steps. One that wants its step calls `Register` from
/// `OnEnable` and `UnRegister` from `OnDisable`; without a manager, both do nothing.
class OverridableBehaviour1 : public Component {
public:
    /// Once a frame, while registered and on an active node.
    virtual void UpdateMe1() {}

    void Register();
    void UnRegister();
};

}  // namespace korvel
