/*
 * Playtest commands that put equipment and potions into the player's saved stock, and a check that
 * the saves agree with themselves. The adding commands look the thing up in the catalogue, write
 * the save and then refresh the screen. CheckSaves changes nothing itself and throws a Failure at
 * the first broken rule.
 */
#include <set>

#include <fmt/format.h>

#include "game/core/DataControl.h"
#include "game/core/items/DataItem2.h"
#include "game/economy/bag/EquipStatic.h"
#include "game/menu/CanvasMenu.h"
#include "game/menu/store/Stock.h"
#include "playtest/Command.h"
#include "playtest/Playtest.h"

namespace korvel {
namespace {

constexpr int largest = 9999;

// The save was changed without the equipment screen's knowledge, so the screen loads it again, if
// there is a menu, and one step lets that take effect.
void Redraw(Playtest& test) {
    if (CanvasMenu::Ins) CanvasMenu::Screen<EquipStatic>().LoadData();
    test.Step();
}

// The optional arguments go by position: `item 3 Rare 2 5` adds two Rare items of level 5 without
// stars, and a level cannot be given without a count.
void Item(Playtest& test, Arguments& arguments) {
    const int id = arguments.TakeInt(1, largest);
    const auto rarity =
        EnumFromName<TypeItemDetail>(arguments.HasMore() ? arguments.TakeText() : "Normal");
    const ItemInfo* item = rarity ? DataControl::Ins->dataItem.FindItem(id, *rarity) : nullptr;
    // An unknown rarity also ends here, as it leaves `item` null. Past this line `rarity` is sure
    // to hold a value.
    if (!item) throw Failure("the catalogue has no such item");
    const int count = arguments.HasMore() ? arguments.TakeInt(1, largest) : 1;
    const int level = arguments.HasMore() ? arguments.TakeInt(1, largest) : 1;
    const int stars = arguments.HasMore() ? arguments.TakeInt(0, MaxStars(*rarity)) : 0;

    // Loaded only after the arguments are taken, so that one out of range leaves the bag as it
    // was.
    DataItem2 bag = DataItem2::Load();
    for (int i = 0; i < count; ++i) bag.Add(id, item->typeItem, *rarity, level, stars);
    bag.Save();
    Redraw(test);
}

void Potion(Playtest& test, Arguments& arguments) {
    const int id = arguments.TakeInt(1, largest);
    if (!DataControl::Ins->dataItem.FindExp(id)) throw Failure("there is no such potion");
    Stock::SaveExp(id, arguments.TakeInt(1, largest));
    Redraw(test);
}

void Saves(Playtest& /*test*/, Arguments& arguments) {
    // Commands are found by their first word alone, here `check`, so the second is left for the
    // handler.
    if (!arguments.Accept("saves")) throw Failure("expected: check saves");
    CheckSaves();
}

// Each entry registers its own address as it is constructed, so the table must stay in place while
// commands can run.
const Command commands[] = {
    {"check saves",
     "fails on a negative balance or stock, a bag id held twice or a hero wearing an item that has "
     "left the bag",
     Saves},
    {"item ID [RARITY [N [LEVEL [STARS]]]]", " puts Normal, Rare or Legendary equipment in the bag",
     Item},
    {"potion ID N", "puts experience potions in the bag", Potion},
};

}  // namespace

void CheckSaves() {
    for (const auto& entry : NamesOf(Currency{}).Entries()) {
        const auto currency = static_cast<Currency>(entry.value);
        if (Wallet::Balance(currency) < 0)
            throw Failure(
                fmt::format("{} stand at {}", NameOf(currency), Wallet::Balance(currency)));
    }
    for (int id = 0; id < static_cast<int>(DataControl::Ins->dataItem.listSkillItem.size()); ++id) {
        if (Stock::CountBosster(id) < 0) throw Failure(fmt::format("booster {} is below 0", id));
    }
    const DataItem2 bag = DataItem2::Load();
    // Filled by the loop over the bag, which finds duplicates, and then used for what the heroes
    // wear, so the bag has to come first.
    std::set<int> ids;
    for (const DataItemInfo2& entry : bag.listData) {
        if (!ids.insert(entry.id).second)
            throw Failure(fmt::format("the bag holds id {} twice", entry.id));
        if (entry.typeItem == TypeItem::Potion && entry.countEXP < 0)
            throw Failure(fmt::format("potion stack {} is below 0", entry.id));
    }
    for (HeroInfo& hero : DataControl::Ins->dataHero.listHeroes) {
        for (const SlotItem& slot : hero.LoadRecord().slotItems) {
            // The id of a slot that is not set means nothing and is not looked at.
            if (slot.isSet && !ids.contains(slot.id))
                throw Failure(fmt::format("{} wears item {}, which has left the bag",
                                          NameOf(hero.heroType), slot.id));
        }
    }
}

}  // namespace korvel
