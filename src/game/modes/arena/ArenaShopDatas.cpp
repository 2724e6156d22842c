/*
 * Reads the goods of the war-coin shop from their table and turns each into the gift it grants,
 * requiring on the way that every good can be granted and has a positive count and price.
 */
#include "game/modes/arena/ArenaShopDatas.h"

#include "engine/io/ContentRule.h"
#include "engine/io/Json.h"
#include "engine/io/Table.h"
#include "game/online/rewards/Gift.h"

namespace korvel {
namespace {

const ContentRule goodsRead([] { ArenaShopDatas::Load(); });

}  // namespace

std::optional<Gift> ArenaShopData::Grant() const {
    if (std::optional<Gift> gift = Gift::Parse({item, std::to_string(count)})) return gift;
    // Reached only if `Gift::Parse` does not know the code. Any code containing "meat" then counts
    // as pet food.
    if (item.find("meat") == std::string::npos) return std::nullopt;
    return Gift{.currency = Currency::meat, .amount = count};
}

ArenaShopDatas ArenaShopDatas::Load() {
    return LoadTable<ArenaShopDatas>("modes/arena/war-shop");
}

void ArenaShopDatas::Fields(FieldVisitor& field) {
    field("arenaData", arenaData);
    // Runs after the list has been visited, so that a load checks the rows just read.
    for (const ArenaShopData& good : arenaData) {
        const bool grantable = good.Grant().has_value();
        Require(field, "arenaData", grantable && good.count > 0 && good.cost > 0,
                "\"" + good.item + "\" is not a good that can be paid for and granted");
    }
}

}  // namespace korvel
