/*
 * Equips the selected hero and turns its earnings into strength, working directly on the game's
 * bag, loadout, stock and wallet. Spend settles the gear first, through the bag and then the shop,
 * and only then puts coins into improvements, one at a time. The steps depend on each other
 * through what is worn: it sets the mark that finds and offers must beat, and it is what ClearBag
 * spares.
 */
#include "playtest/campaign/Outfitter.h"

#include <algorithm>
#include <functional>

#include "engine/base/Random.h"
#include "game/core/DataControl.h"
#include "game/economy/bag/Bag.h"
#include "game/economy/bag/ItemStats.h"
#include "game/economy/bag/Loadout.h"
#include "game/economy/forge/ForgeRules.h"
#include "game/menu/store/Stock.h"
#include "game/menu/store/Wallet.h"

namespace korvel::Outfitter {
namespace {

constexpr int slotCount = 3;
// How many times the worth of what is worn makes a find, or an offer, worth starting over for.
constexpr float findStep = 1.2f;
// With worn gear worth 100, a find must exceed 120 and an offer 170.
constexpr float purchaseStep = 1.7f;

struct Improvement {
    int64_t coins = 0;
    std::function<void()> make;
};

/// Comparable only within a slot.
float Worth(const ItemInfo& item) {
    return item.minDamage + item.minHp + item.minCritHit + item.minCritRate;
}

float WornWorth(HeroInfo& hero, int slot) {
    const std::optional<DataItemInfo2> worn = Loadout::Worn(hero, slot);
    return worn ? Worth(*Bag::ItemOf(*worn)) : 0;
}

bool Fits(const HeroInfo& hero, TypeItem kind, int slot) {
    return Bag::TabOf(kind) == slot && Loadout::CanWear(hero, kind);
}

// The margin applies only to what was worn at the start; after a swap, a later find need only beat
// the new piece. With 100 worn and finds of 110, 125 and 130, the first is passed over and the
// other two are put on in turn. An empty slot counts as 0, so a fitting item of any positive worth
// fills it.
void WearBest(HeroInfo& hero) {
    for (int slot = 0; slot < slotCount; ++slot) {
        float toBeat = WornWorth(hero, slot) * findStep;
        for (const DataItemInfo2& entry : DataItem2::Load().FindItemByTab(slot)) {
            const float worth = Worth(*Bag::ItemOf(entry));
            if (!Fits(hero, entry.typeItem, slot) || worth <= toBeat) continue;
            Loadout::SetWorn(hero, entry, true);
            toBeat = worth;
        }
    }
}

/// Null when nothing that the balance covers is a step up.
const ItemInfo* BestOffer(HeroInfo& hero, int slot, Currency currency) {
    const ItemInfo* best = nullptr;
    float toBeat = WornWorth(hero, slot) * purchaseStep;
    for (const DataItemInfo& line : DataControl::Ins->dataItem.list) {
        if (!Fits(hero, line.typeItem, slot)) continue;
        for (const ItemInfo& item : line.list) {
            const bool forCoins = currency == Currency::coin;
            // Legendary items are considered for gems only.
            if (forCoins && item.typeItemDetail == TypeItemDetail::Legendary) continue;
            if (Worth(item) <= toBeat || !Wallet::Covers(currency, forCoins ? item.coin : item.gem))
                continue;
            best = &item;
            toBeat = Worth(item);
        }
    }
    return best;
}

void Shop(HeroInfo& hero) {
    // Amulets are left to luck.
    for (const int slot : {Bag::weaponTab, Bag::armourTab}) {
        // Gems go first, and the coin offer must then beat what they bought: after a gem item
        // worth 200, it has to exceed 340.
        for (const Currency currency : {Currency::gem, Currency::coin}) {
            const ItemInfo* offer = BestOffer(hero, slot, currency);
            if (!offer) continue;
            Wallet::Change(currency, currency == Currency::coin ? -offer->coin : -offer->gem);
            Stock::AddItem(offer->id, offer->typeItemDetail, 1, 0);
            WearBest(hero);
        }
    }
}

// The stones go before the roll, and a failure gives back the amount that GetStone works out.
// ImproveOnce has already taken the coins.
void Forge(const DataItemInfo2& entry, const ForgeAttempt& attempt) {
    Wallet::SaveDataStone(-attempt.stone);
    if (ForgeRules::Succeeds(Random::Range(0, ForgeRules::highestRoll + 1), attempt.ratioSuccess)) {
        Bag::UpdateForge(entry.id, entry.id2);
    } else {
        Wallet::SaveDataStone(ForgeRules::GetStone(attempt.stone));
    }
}

void ListGearImprovements(const DataItemInfo2& entry, std::vector<Improvement>& list) {
    if (entry.level < ItemStats::MaxLevel(entry)) {
        list.push_back({ItemStats::GetCostUpgrade(entry),
                        [entry] { Bag::UpdateDataItem(entry.id, entry.id2); }});
    }
    // A piece with all its stars has no further attempt to look up, so this comes before the forge
    // row is read.
    if (entry.star >= MaxStars(entry.typeItemDetail)) return;
    const ForgeAttempt attempt = ItemStats::ForgeRow(entry).AttemptFrom(entry.star);
    // Stones are checked here because ImproveOnce looks only at coins.
    if (Wallet::CheckBuyStone(attempt.stone))
        list.push_back({attempt.coin, [entry, attempt] { Forge(entry, attempt); }});
}

std::vector<Improvement> Improvements(HeroInfo& hero) {
    std::vector<Improvement> list;
    for (int slot = 0; slot < slotCount; ++slot) {
        if (const auto worn = Loadout::Worn(hero, slot)) ListGearImprovements(*worn, list);
    }
    const DataSkillInGame& skills = hero.dataSkill;
    for (int i = 0; i < CountUnlockedSkills(skills.listSkill, hero.heroInfo2.currentLevel); ++i) {
        // The price below is that of the next level, which a skill at its top level does not have.
        if (skills.IsMaxLevel(i)) continue;
        list.push_back({skills.listSkill[i].dataLevel[skills.GetLevelSkill(i) + 1].coin,
                        [&skills, i] { skills.SetLevelSkill(i); }});
    }
    return list;
}

/// It never spends more than half of the purse on one thing, and so saves up for the shop.
bool ImproveOnce(HeroInfo& hero) {
    // Rebuilt for each purchase, since an improvement changes what comes next and leaves the
    // captured entries out of date.
    const std::vector<Improvement> list = Improvements(hero);
    const auto cheapest = std::ranges::min_element(list, {}, &Improvement::coins);
    // A cheapest price of 400 needs 800 in the purse. If that fails, every dearer entry would fail
    // too.
    if (cheapest == list.end() || !Wallet::ChechBuyCoin(2 * cheapest->coins)) return false;
    Wallet::SaveDataCoin(-cheapest->coins);
    cheapest->make();
    return true;
}

}  // namespace

void HandOutWeapon() {
    HeroInfo& hero = Loadout::SelectedHero();
    if (Loadout::Worn(hero, Bag::weaponTab)) return;
    const auto plainest = std::ranges::find(DataControl::Ins->dataItem.list,
                                            *WeaponKindOf(hero.heroType), &DataItemInfo::typeItem);
    Stock::AddItem(plainest->id, TypeItemDetail::Normal, 1, 0);
    WearBest(hero);
}

void Spend() {
    HeroInfo& hero = Loadout::SelectedHero();
    // Wearing comes before clearing, because ClearBag sells whatever is not worn. The second
    // clearing sells what the purchases replaced.
    WearBest(hero);
    ClearBag();
    Shop(hero);
    ClearBag();
    while (ImproveOnce(hero)) {
    }
}

void ClearBag() {
    HeroInfo& hero = Loadout::SelectedHero();
    for (int slot = 0; slot < slotCount; ++slot) {
        DataItem2::Entries spare = DataItem2::Load().FindItemByTab(slot);
        // With nothing worn, the empty optional equals no entry and the whole tab is sold. The
        // list is a local one, so it can still be priced after the items have left the bag.
        std::erase(spare, Loadout::Worn(hero, slot));
        for (const DataItemInfo2& entry : spare) Bag::RemoveItem(entry.id, entry.id2);
        Wallet::SaveDataCoin(ItemStats::SalePrice(spare));
    }
}

}  // namespace korvel::Outfitter
