#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "game/online/rewards/Gift.h"

namespace korvel {

/// A row of reward cells; its style is `online/rewards/parts/strip`.
class GiftStrip : public Component {
public:
    void Fields(FieldVisitor& field) override;

    /// Replaces what was shown. A cell's amount reads "+N", or a plain "N" where `plain` says so.
    void Show(const GiftCells& cells, const std::vector<bool>& plain = {});

private:
    /// Carries an `ItemCell`.
    Template item;
    /// With more cells than this, the row shrinks to keep its width.
    int room = 5;
    float fullScale = 1;
    /// Said instead of the row while it holds nothing; optional, and not below the row.
    Ref<Node> whenEmpty;
};

}  // namespace korvel
