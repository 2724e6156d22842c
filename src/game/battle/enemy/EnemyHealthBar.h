#pragma once

#include "engine/scene/Component.h"

namespace korvel {

class Sprite;

/// The bar over an enemy's head. Its node is hidden except for a while after a hit.
class EnemyHealthBar : public Component {
public:
    void Fields(FieldVisitor& field) override;
    std::string Problem() const override;

    /// An empty bar is hidden at once.
    void Show(float share);
    /// Full, and hidden.
    void Reset();

private:
    Routine HideLater();

    Ref<Sprite> barHeal;
    RoutineHandle hiding;
};

}  // namespace korvel
