#pragma once

#include <cstdint>

#include "engine/base/Fields.h"
#include "engine/base/Signal.h"

namespace korvel {

/// The player's currencies, saved as `Config::DATA_COIN`.
struct DataCoin {
    void Fields(FieldVisitor& field);

    /// Tells of each record that has been written.
    static inline Signal<const DataCoin&> saved;

    static DataCoin Load();
    bool Save() const;

    /// Adds to one balance in the file, as in `Change(&DataCoin::gem, -5)`. False, with the file as
    /// it was, when the balance does not cover a spend or the file cannot be written.
    static bool Change(int64_t DataCoin::*balance, int64_t amount);
    static bool Change(int DataCoin::*balance, int amount);

    int64_t coin = 0;
    int64_t gem = 0;
    /// War coins, for the arena's shop.
    int war = 0;
    int ticket = 0;
    int64_t meat = 0;
    int stone = 0;
};

}  // namespace korvel
