#pragma once

#include "engine/scene/Layers.h"
#include "game/core/services/OverridableBehaviour1.h"

namespace korvel {

/// A projectile that flies nose up at an enemy within `radius`, or else hovers about the hero.
class BulletFollow : public OverridableBehaviour1 {
public:
    void Fields(FieldVisitor& field) override;
    void UpdateMe1() override;

    /// Cleared whenever the projectile is hidden.
    bool canMove = false;

private:
    void OnEnable() override;
    void OnDisable() override;

    void ChooseTarget();
    Node* Search(LayerMask layers) const;

    float radius = 5;
    float speedMove = 6;
    LayerMask LayerEnemy;
    LayerMask LayerBoss;

    LifeRef<Node> target;
    /// Where it aims, counted from the target.
    Vec2 randPos{0};
};

}  // namespace korvel
