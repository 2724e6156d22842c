#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "game/core/items/DataItem2.h"

namespace korvel {

class Text;
class Toggle;

/// One cell of the bag's grid.
class BagItem : public Component {
public:
    void Fields(FieldVisitor& field) override;

    // Each of these three also takes the sale tick away.
    void Init(const DataItemInfo2& shown, bool isWorn);
    void SetEmty();
    void Lock();

    void SetSelected(bool selected);
    /// Offers the sale tick, unless the cell is empty or its item is worn.
    void ShowTick(bool ticked);

    const std::optional<DataItemInfo2>& Entry() const { return entry; }
    bool IsLocked() const { return isLocked; }
    bool IsSellable() const { return entry && !imgEquip->IsActiveSelf(); }
    bool IsTicked() const;

    /// The cell or its tick was tapped.
    Signal<> tapped;

private:
    void OnCreate() override;

    Ref<Toggle> toggleTick;
    Ref<Node> imgEquip;
    Ref<Text> txtName;
    std::optional<DataItemInfo2> entry;
    bool isLocked = false;
};

}  // namespace korvel
