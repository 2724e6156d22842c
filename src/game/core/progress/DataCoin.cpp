/*
 * Changes one currency at a time by loading the whole saved record, adjusting a single balance
 * through a member pointer and writing everything back. No balance is kept in memory between
 * calls, and `saved` fires only after a successful write.
 */
#include "game/core/progress/DataCoin.h"

#include <limits>

#include "game/core/Config.h"
#include "game/core/saves/SaveFiles.h"

namespace korvel {

namespace {

template <class Amount>
bool ChangeBalance(Amount DataCoin::*member, Amount amount) {
    constexpr Amount most = std::numeric_limits<Amount>::max();
    DataCoin wallet = DataCoin::Load();
    Amount& balance = wallet.*member;
    // A gain may lift a negative balance, but spending 5 from 3 would leave -2 and is refused.
    if (amount < 0 && (balance < 0 || balance + amount < 0)) return false;
    // Compares without forming the sum, which could itself overflow; a gain past the limit stops
    // at `most`.
    const bool overflows = amount > 0 && balance > most - amount;
    balance = overflows ? most : balance + amount;
    return wallet.Save();
}

}  // namespace

void DataCoin::Fields(FieldVisitor& field) {
    field("coin", coin);
    field("gem", gem);
    field("war", war);
    field("ticket", ticket);
    field("meat", meat);
    field("stone", stone);
}

DataCoin DataCoin::Load() {
    return MyUtils::LoadGameData<DataCoin>(Config::DATA_COIN);
}

bool DataCoin::Save() const {
    if (!MyUtils::SaveData(Config::DATA_COIN, *this)) return false;
    saved.Emit(*this);
    return true;
}

bool DataCoin::Change(int64_t DataCoin::*balance, int64_t amount) {
    return ChangeBalance(balance, amount);
}

bool DataCoin::Change(int DataCoin::*balance, int amount) {
    return ChangeBalance(balance, amount);
}

}  // namespace korvel
