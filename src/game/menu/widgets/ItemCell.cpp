/*
 * Fills a cell from a bag entry, an item, a currency or a bare picture. All of these end in
 * `ShowReward` or `ShowEmpty`, which start from `Clear`, as `ShowLocked` does. A cell can
 * therefore be reused without resetting it, but whatever is added to a reward has to be set after
 * that call.
 */
#include "game/menu/widgets/ItemCell.h"

#include <array>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/DataControl.h"
#include "game/core/items/DataItem2.h"

namespace korvel {
namespace {

// Indexed by `RarityIndex`, so the order must match its numbers. An index past the end makes `at`
// throw.
constexpr std::array backgroundByRarity = {"core/ui/cells/normal", "core/ui/cells/rare",
                                           "core/ui/cells/legendary"};

}  // namespace

void ItemCell::Fields(FieldVisitor& field) {
    field("background", background);
    field("icon", icon);
    field("txtLevel", txtLevel);
    field("txtAmount", txtAmount);
    field("starRow", starRow);
    field("lock", lock);
    field("whenEmpty", whenEmpty);
    field("selection", selection);
}

void ItemCell::ShowEntry(const DataItemInfo2& entry) {
    const ItemInfo* item =
        DataControl::Ins->dataItem.FindItem(entry.id2, entry.typeItem, entry.typeItemDetail);
    // An entry that the catalogue does not know looks like an empty cell.
    if (!item) {
        ShowEmpty();
    } else if (entry.typeItem == TypeItem::Potion) {
        // Potions stack, so they show their count where equipment shows level and stars.
        ShowReward(item->icon, "X" + std::to_string(entry.countEXP), item->typeItemDetail);
    } else {
        ShowItem(*item, entry.level, entry.star);
    }
}

void ItemCell::ShowItem(const ItemInfo& item, int level, std::optional<int> stars) {
    // This clears the level and the stars, so it has to come before the lines that set them.
    ShowReward(item.icon, {}, item.typeItemDetail);
    if (level > 0) txtLevel->SetText("+" + std::to_string(level));
    if (stars) ShowStars(*stars);
}

void ItemCell::ShowCurrency(Currency currency, int64_t count) {
    ShowReward(IconOf(currency), Wallet::Format(count));
}

std::string ItemCell::Times(int count) {
    return count > 1 ? "x" + std::to_string(count) : "";
}

void ItemCell::ShowReward(Picture picture, std::string caption, TypeItemDetail rarity) {
    Clear();
    background->image = Picture(backgroundByRarity.at(static_cast<size_t>(RarityIndex(rarity))));
    // The picture is tested before the next line moves it away.
    icon->node().SetActive(static_cast<bool>(picture));
    icon->image = std::move(picture);
    SetAmount(std::move(caption));
}

void ItemCell::ShowEmpty() {
    Clear();
    if (whenEmpty) whenEmpty->SetActive(true);
}

void ItemCell::Clear() {
    background->image = Picture("core/ui/cells/empty");
    icon->node().SetActive(false);
    txtLevel->SetText({});
    SetAmount({});
    ShowStars(0);
    lock->SetActive(false);
    // The only part that may be unset; the others here are used without a check.
    if (whenEmpty) whenEmpty->SetActive(false);
}

void ItemCell::ShowLocked() {
    Clear();
    lock->SetActive(true);
}

void ItemCell::SetAmount(std::string caption) {
    txtAmount->SetText(std::move(caption));
}

void ItemCell::ShowStars(int earned) {
    // With 5 places and 3 earned, places 0 to 2 are on, 3 and 4 off. More than 5 earned would just
    // light all 5.
    for (int i = 0; i < starRow->ChildCount(); ++i) starRow->Child(i).SetActive(i < earned);
}

REGISTER_COMPONENT(ItemCell);

}  // namespace korvel
