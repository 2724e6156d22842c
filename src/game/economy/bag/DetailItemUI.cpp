/*
 * Fills the detail panel in one of two layouts: experience for potions, name and stats for
 * equipment. The layout follows the tab and not the entry, so it is settled even when nothing is
 * selected.
 */
#include "game/economy/bag/DetailItemUI.h"

#include "engine/base/Numbers.h"
#include "engine/base/Strings.h"
#include "engine/ui/Text.h"
#include "game/core/items/ItemInfo.h"
#include "game/economy/bag/Bag.h"
#include "game/economy/bag/ItemCard.h"
#include "game/economy/bag/ItemStats.h"
#include "game/economy/bag/StatTable.h"

namespace korvel {

void DetailItemUI::Fields(FieldVisitor& field) {
    field("content", content);
    field("whenEmpty", whenEmpty);
    field("stats", stats);
    field("txtExp", txtExp);
    field("itemParent", itemParent);
    field("expParent", expParent);
}

void DetailItemUI::Init(const std::optional<DataItemInfo2>& entry, bool isPotionTab) {
    for (const Ref<Node>& part : itemParent) part->SetActive(!isPotionTab);
    for (const Ref<Node>& part : expParent) part->SetActive(isPotionTab);
    content->node().SetActive(entry.has_value());
    whenEmpty->SetActive(!entry);
    if (!entry) return;

    // The entry must be in the catalogue, as the result is used without a test. `GridSlotUI::View`
    // drops unknown entries before they can be selected.
    const ItemInfo& item = *Bag::ItemOf(*entry);
    if (isPotionTab) {
        const std::string exp = Numbers::General(item.exp);
        content->Show(*entry, exp + " EXP");
        txtExp->SetParameter("N", exp);
    } else {
        // Cuts `nameShot` out of the translated name, so the panel's title is what remains.
        content->Show(*entry, ReplaceAll(Tr(item.nameItem), item.nameShot, ""));
        stats->Show(ItemStats::WithStars(*entry, entry->star));
    }
}

REGISTER_COMPONENT(DetailItemUI);

}  // namespace korvel
