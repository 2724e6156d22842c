#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "game/online/rewards/Gift.h"

namespace korvel {

/// A row of reward cells; its style is `online/rewards/parts/strip`.
class GiftStrip : public Component {
public:
    void Fields(FieldVisitor& field) override;

    /// Replaces what was shown.
    void Show(const GiftCells& cells);

private:
    /// Carries an `ItemCell`.
    Template item;
    /// With more cells than this, the row shrinks to keep its width.
    int room = 5;
    float fullScale = 1;
};

}  // namespace korvel
