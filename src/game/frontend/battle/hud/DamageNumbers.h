#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace korvel {

/// Floats damage numbers over the fighters, and marks critical hits.
class DamageNumbers : public Component {
public:
    void Fields(FieldVisitor& field) override;

    void Show(float value, Vec2 pos, bool isCrit, bool onHero);

private:
    void Crit(Vec2 pos);

    // Each has a `Group` on its root, and the numbers a `Text` below it.
    Template txttLoseHp;
    Template txtCrit;
    Template txtLoseHpPlayer;
    Template imgCrit;

    /// Only one shows at a time.
    LifeRef<Node> critMark;
};

}  // namespace korvel
