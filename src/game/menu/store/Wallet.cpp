/*
 * Maps each currency to its field of the saved `DataCoin`. Balances are read from a fresh load or
 * from a wallet that the caller already holds, and changes go through `DataCoin::Change`. Coins
 * and meat take a detour on the way: coins to fit the rounded test of `Covers`, meat to post an
 * event.
 */
#include "game/menu/store/Wallet.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/Numbers.h"
#include "game/core/progress/DataCoin.h"
#include "game/core/services/EventDispatcher.h"

namespace korvel {

Picture IconOf(Currency currency) {
    return Picture("core/icons/currencies/" + std::string(NameOf(currency)));
}

}  // namespace korvel

namespace korvel::Wallet {
namespace {

constexpr int64_t million = 1'000'000;

// Clamps rather than wraps: 3,000,000,000 becomes 2,147,483,647, not a negative number.
int Narrow(int64_t amount) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<int64_t>(amount, Limits::min(), Limits::max()));
}

/// Coins are spent by the same rounded test that allowed the purchase, so a price may exceed a huge
/// balance by a hair. It then takes all there is.
bool ChangeCoins(int64_t amount) {
    // A float cannot tell 16,777,217 from 16,777,216, so `Covers` accepts that price for a balance
    // one lower. The spend is then cut to -16,777,216. An uncovered spend goes on uncut, to be
    // refused.
    if (amount < 0 && Covers(Currency::coin, amount))
        amount = std::max(amount, -Balance(Currency::coin));
    return DataCoin::Change(&DataCoin::coin, amount);
}

bool ChangeMeat(int64_t amount) {
    if (!DataCoin::Change(&DataCoin::meat, amount)) return false;
    // Only after the change went through, so a refused spend posts nothing.
    EventDispatcher::PostEvent(EventID::ChangeMeat);
    return true;
}

}  // namespace

int64_t Balance(Currency currency) {
    return Balance(DataCoin::Load(), currency);
}

int64_t Balance(const DataCoin& wallet, Currency currency) {
    switch (currency) {
        case Currency::coin: return wallet.coin;
        case Currency::gem: return wallet.gem;
        case Currency::ticket: return wallet.ticket;
        case Currency::stone: return wallet.stone;
        case Currency::war: return wallet.war;
        case Currency::meat: return wallet.meat;
    }
    return 0;
}

bool Covers(Currency currency, int64_t price) {
    // Thanks to `abs`, a price of 50 and a change of -50 ask the same question.
    return static_cast<float>(Balance(currency)) >= std::abs(static_cast<float>(price));
}

bool Change(Currency currency, int64_t amount) {
    switch (currency) {
        case Currency::coin: return ChangeCoins(amount);
        case Currency::gem: return DataCoin::Change(&DataCoin::gem, amount);
        case Currency::ticket: return DataCoin::Change(&DataCoin::ticket, Narrow(amount));
        case Currency::stone: return DataCoin::Change(&DataCoin::stone, Narrow(amount));
        case Currency::war: return DataCoin::Change(&DataCoin::war, Narrow(amount));
        case Currency::meat: return ChangeMeat(amount);
    }
    return false;
}

void Reset(Currency currency) {
    Change(currency, -Balance(currency));
}

std::string Format(int64_t balance) {
    if (balance < million) return Numbers::N0(balance);
    // 1,234,567 becomes 1.234567, which is shown as "1M".
    return Numbers::N0(static_cast<float>(balance) / static_cast<float>(million)) + "M";
}

int64_t GetDataCoin(int id) {
    // The range is checked before the cast. Meat comes after `war`, so its id gives 0 here.
    const bool known = id >= 0 && id <= static_cast<int>(Currency::war);
    return known ? Balance(static_cast<Currency>(id)) : 0;
}

}  // namespace korvel::Wallet
