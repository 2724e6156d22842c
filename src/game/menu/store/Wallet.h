#pragma once

#include <cstdint>
#include <string>

#include "engine/base/NamedEnum.h"
#include "engine/render/Picture.h"

namespace korvel {

struct DataCoin;

/// The first five are the ids of `Wallet::GetDataCoin`.
NAMED_ENUM(Currency, coin, gem, ticket, stone, war, meat);

Picture IconOf(Currency currency);

}  // namespace korvel

/// The menu's currency store. It keeps no copy: every call goes to the save file, and every
/// `BalanceLabel` follows by itself. For a purchase, see `CanvasMenu::Pay`.
namespace korvel::Wallet {

int64_t Balance(Currency currency);
int64_t Balance(const DataCoin& wallet, Currency currency);
/// In single precision, and whatever the sign of the price.
bool Covers(Currency currency, int64_t price);
/// Credits, or spends a negative amount. A spend that the balance does not cover changes nothing,
/// says nothing and gives false.
bool Change(Currency currency, int64_t amount);
void Reset(Currency currency);
/// "999,999", and from a million on "1M".
std::string Format(int64_t balance);

inline bool SaveDataCoin(int64_t coin) {
    return Change(Currency::coin, coin);
}
inline bool SaveDataGem(int gem) {
    return Change(Currency::gem, gem);
}
inline bool SaveDataTicket(int ticket) {
    return Change(Currency::ticket, ticket);
}
inline bool SaveDataStone(int stone) {
    return Change(Currency::stone, stone);
}
inline bool SaveDataWar(int war) {
    return Change(Currency::war, war);
}
inline bool SaveDataMeat(int meat) {
    return Change(Currency::meat, meat);
}

inline bool ChechBuyCoin(int64_t coin) {
    return Covers(Currency::coin, coin);
}
inline bool ChechBuyGem(int64_t gem) {
    return Covers(Currency::gem, gem);
}
inline bool ChechBuyTicket(int64_t ticket) {
    return Covers(Currency::ticket, ticket);
}
inline bool CheckBuyStone(int64_t stone) {
    return Covers(Currency::stone, stone);
}
inline bool ChechBuyWar(int64_t war) {
    return Covers(Currency::war, war);
}
inline bool ChechBuyMeat(int64_t meat) {
    return Covers(Currency::meat, meat);
}

/// 0 for an id that is not that of coins, gems, tickets, stones or war coins.
int64_t GetDataCoin(int id);
inline int64_t GetDataMeat() {
    return Balance(Currency::meat);
}

}  // namespace korvel::Wallet
