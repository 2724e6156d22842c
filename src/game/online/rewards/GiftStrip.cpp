/*
 * Rebuilds a row of reward cells from the object pool and scales it to fit its room.
 */
#include "game/online/rewards/GiftStrip.h"

#include <algorithm>

#include "game/core/services/ObjectPool.h"
#include "game/core/toolbox/Children.h"
#include "game/menu/widgets/ItemCell.h"

namespace korvel {

void GiftStrip::Fields(FieldVisitor& field) {
    field("item", item);
    field("room", room);
    field("fullScale", fullScale);
    field("whenEmpty", whenEmpty);
}

void GiftStrip::Show(const GiftCells& cells, const std::vector<bool>& plain) {
    Extension::HideChild(node());
    int shown = 0;
    for (size_t i = 0; i < cells.size(); ++i) {
        const auto& cell = cells[i];
        if (!cell) continue;
        // The index counts skipped cells too, so `plain` lines up with `cells` and not with what
        // is shown.
        const std::string sign = i < plain.size() && plain[i] ? "" : "+";
        const std::string amount = cell->value > 0 ? sign + std::to_string(cell->value) : "";
        ObjectPool::Spawn<ItemCell>(item, node()).ShowReward(cell->icon, amount, cell->rarity);
        ++shown;
    }
    if (whenEmpty) whenEmpty->SetActive(shown == 0);
    // With a room of 5, 8 cells give 5/8 = 0.625 of the full scale, while 5 or fewer keep all of
    // it.
    node().scale =
        Vec2(fullScale * static_cast<float>(room) / static_cast<float>(std::max(room, shown)));
}

REGISTER_COMPONENT(GiftStrip);

}  // namespace korvel
