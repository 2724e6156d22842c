#pragma once

#include "engine/scene/Component.h"

namespace korvel {

NAMED_ENUM(TypeDestroy, destroy, recycle, hide);

/// Ends its node some game time after each showing.
class DestroyAffterTime : public Component {
public:
    void Fields(FieldVisitor& field) override;

    float time = 1;
    /// Hiding the node meanwhile calls off `recycle` and `hide`, but not `destroy`.
    TypeDestroy typeDestroy = TypeDestroy::destroy;

private:
    void OnEnable() override;
};

}  // namespace korvel
