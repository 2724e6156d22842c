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

void Redraw(Playtest& test) {
    if (CanvasMenu::Ins) CanvasMenu::Screen<EquipStatic>().LoadData();
    test.Step();
}

void Item(Playtest& test, Arguments& arguments) {
    const int id = arguments.TakeInt(1, largest);
    const auto rarity =
        EnumFromName<TypeItemDetail>(arguments.HasMore() ? arguments.TakeText() : "Normal");
    const ItemInfo* item = rarity ? DataControl::Ins->dataItem.FindItem(id, *rarity) : nullptr;
    if (!item) throw Failure("the catalogue has no such item");
    const int count = arguments.HasMore() ? arguments.TakeInt(1, largest) : 1;
    const int level = arguments.HasMore() ? arguments.TakeInt(1, largest) : 1;
    const int stars = arguments.HasMore() ? arguments.TakeInt(0, MaxStars(*rarity)) : 0;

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

const Command commands[] = {
    {"item ID [RARITY [N [LEVEL [STARS]]]]", " puts Normal, Rare or Legendary equipment in the bag",
     Item},
    {"potion ID N", "puts experience potions in the bag", Potion},
};

}  // namespace
}  // namespace korvel
