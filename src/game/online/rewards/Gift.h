#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/Picture.h"
#include "game/core/items/TypeItem.h"
#include "game/menu/store/Wallet.h"

namespace korvel {

struct GiftCodeType;

/// What one entry of a reward code means.
struct Gift {
    enum class Kind { currency, item, potion, booster };

    /// Nothing for a type that is not known.
    static std::optional<Gift> Parse(const GiftCodeType& entry);

    Kind kind = Kind::currency;
    Currency currency = Currency::coin;
    TypeItemDetail rarity = TypeItemDetail::Normal;
    /// In the catalogue of its kind.
    int id = 0;
    int64_t amount = 0;
};

/// A reward as a cell shows it. An amount of 0 is not shown.
struct ItemGiftCodeData {
    Picture icon;
    int64_t value = 0;
    TypeItemDetail rarity = TypeItemDetail::Normal;
};

/// Empty places are skipped wherever these are shown.
using GiftCells = std::vector<std::optional<ItemGiftCodeData>>;

}  // namespace korvel
