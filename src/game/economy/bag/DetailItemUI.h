#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "game/core/items/DataItem2.h"

namespace korvel {

class ItemCard;
class StatTable;
class Text;

/// Describes the entry that is selected in the bag.
class DetailItemUI : public Component {
public:
    void Fields(FieldVisitor& field) override;

    /// With no entry it says that the tab is empty.
    void Init(const std::optional<DataItemInfo2>& entry, bool isPotionTab);

private:
    Ref<ItemCard> content;
    Ref<Node> whenEmpty;
    Ref<StatTable> stats;
    Ref<Text> txtExp;
    /// What only equipment has, and what only potions have, buttons included.
    std::vector<Ref<Node>> itemParent;
    std::vector<Ref<Node>> expParent;
};

}  // namespace korvel
