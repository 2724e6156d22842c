#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/core/items/TypeItem.h"
#include "game/menu/store/Wallet.h"

namespace korvel {

class Image;
class Text;
struct DataItemInfo2;
struct ItemInfo;

/// The square in which the bag, the shop and every reward show a thing; its style is
/// `styles/menu/item-cell`. Each `Show` replaces all that was shown, except the selection.
class ItemCell : public Component {
public:
    void Fields(FieldVisitor& field) override;

    /// An entry of the bag: equipment with its level and stars, or a stack of potions.
    void ShowEntry(const DataItemInfo2& entry);
    /// Level 0 is not shown, and neither are stars unless they are given.
    void ShowItem(const ItemInfo& item, int level = 0, std::optional<int> stars = {});
    void ShowCurrency(Currency currency, int64_t count);
    /// Anything else, with a caption such as "+5".
    void ShowReward(Picture picture, std::string caption = {},
                    TypeItemDetail rarity = TypeItemDetail::Normal);
    void ShowEmpty();
    void ShowLocked();
    /// A count as the caption of a pack's good, "x10"; none for a single one.
    static std::string Times(int count);

    void SetAmount(std::string caption);
    void SetSelected(bool selected) { selection->SetActive(selected); }

private:
    void Clear();
    /// Only the stars earned, with no empty places.
    void ShowStars(int earned);

    Ref<Image> background;
    Ref<Image> icon;
    Ref<Text> txtLevel;
    Ref<Text> txtAmount;
    Ref<Node> starRow;
    Ref<Node> lock;
    /// Optional: a hint at what belongs in it.
    Ref<Node> whenEmpty;
    Ref<Node> selection;
};

}  // namespace korvel
