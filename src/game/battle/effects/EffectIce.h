#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace korvel {

/// Raises an `EffectSkill` at each of the first few enemies or bosses that it touches.
class EffectIce : public Component {
public:
    void Fields(FieldVisitor& field) override;

private:
    void OnEnable() override { countIce = 0; }
    void OnTriggerEnter(Collider& other) override;

    Template effect;
    float posY = 0;
    int countIce = 0;
};

}  // namespace korvel
