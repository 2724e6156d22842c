#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Fields.h"
#include "game/online/rewards/Gift.h"
#include "game/online/rewards/GiftCodeInfor.h"

namespace korvel {

/// One good of the war-coin shop: what a reward code would call it, how many, and its price.
struct ArenaShopData {
    void Fields(FieldVisitor& field) {
        field("id", id);
        field("item", item);
        field("count", count);
        field("cost", cost);
    }

    /// The reward code that grants it.
    GiftCodeInfor Code() const { return {.Values = {{item, std::to_string(count)}}}; }
    /// What it grants: what its reward code would, or else pet food. Nothing for an unknown code.
    std::optional<Gift> Grant() const;

    int id = 0;
    std::string item;
    int count = 1;
    /// In war coins.
    int cost = 0;
};

/// The goods of the war-coin shop, in the order shown.
struct ArenaShopDatas {
    static ArenaShopDatas Load();

    void Fields(FieldVisitor& field);

    std::vector<ArenaShopData> arenaData;
};

}  // namespace korvel
