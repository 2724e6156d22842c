#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace korvel {

/// Leaves a swelling spark whenever it touches an enemy that is no boss.
class CollisionSkill : public Component {
public:
    void Fields(FieldVisitor& field) override;

private:
    void OnTriggerEnter(Collider& other) override;

    Template effect;
    float duration = 0.3f;
};

}  // namespace korvel
