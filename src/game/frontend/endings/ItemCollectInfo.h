#pragma once

#include "engine/scene/Component.h"

namespace korvel {

class Button;
class ItemCell;
struct ItemInfo;

/// A cell of the victory screen, which shows one won item.
class ItemCollectInfo : public Component {
public:
    void Fields(FieldVisitor& field) override;

    /// Also tells the achievements of a Rare or Legendary find.
    void SetData(const ItemInfo& itemInfo);
    void SetEmty();
    bool IsEmpty() const { return isNull; }

    Ref<Button> btn;

private:
    Ref<ItemCell> cell;
    Ref<Node> effRare;
    Ref<Node> effLeg;

    bool isNull = true;
};

}  // namespace korvel
