#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/core/items/TypeItem.h"

namespace korvel {

class ItemCell;
class Text;
struct DataItemInfo2;

const char* GradeTerm(TypeItemDetail rarity);

/// An entry of the bag with its cell, its name and its class.
class ItemCard : public Component {
public:
    void Fields(FieldVisitor& field) override;

    void Show(const DataItemInfo2& entry);
    /// With another name than the catalogue's.
    void Show(const DataItemInfo2& entry, std::string name);

private:
    Ref<ItemCell> cell;
    Ref<Text> txtName;
    Ref<Text> txtGrade;
};

}  // namespace korvel
