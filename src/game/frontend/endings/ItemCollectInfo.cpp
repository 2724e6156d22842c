/*
 * Switches one cell between empty and filled, with the two effect nodes following the item's
 * grade. A cell counts as empty until SetData runs, and again after SetEmty, and the victory
 * screen asks for that flag before it opens an item's detail.
 */
#include "game/frontend/endings/ItemCollectInfo.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "game/core/items/ItemInfo.h"
#include "game/core/services/EventDispatcher.h"
#include "game/core/sound/SoundManager.h"
#include "game/menu/widgets/ItemCell.h"

namespace korvel {

REGISTER_COMPONENT(ItemCollectInfo);

void ItemCollectInfo::Fields(FieldVisitor& field) {
    field("btn", btn);
    field("cell", cell);
    field("effRare", effRare);
    field("effLeg", effLeg);
}

void ItemCollectInfo::SetData(const ItemInfo& itemInfo) {
    isNull = false;
    cell->ShowItem(itemInfo);
    SoundManager::PlayClip(TypeClip::pickItem);

    const bool isRare = itemInfo.typeItemDetail == TypeItemDetail::Rare;
    const bool isLegendary = itemInfo.typeItemDetail == TypeItemDetail::Legendary;
    effRare->SetActive(isRare);
    effLeg->SetActive(isLegendary);
    // Each call posts anew, so showing the same Rare item twice posts collector1 twice.
    if (isRare) EventDispatcher::PostEvent(EventID::Quest, TypeQuest::collector1);
    if (isLegendary) EventDispatcher::PostEvent(EventID::Quest, TypeQuest::grandMaster1);
}

void ItemCollectInfo::SetEmty() {
    isNull = true;
    cell->ShowEmpty();
    effRare->SetActive(false);
    effLeg->SetActive(false);
}

}  // namespace korvel
