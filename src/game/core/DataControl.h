#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/core/heroes/DataPet.h"
#include "game/core/heroes/HeroesData.h"
#include "game/core/items/DataItem.h"
#include "game/core/items/DataItemDrop.h"
#include "game/core/items/EpItemData.h"
#include "game/core/items/ItemInfoUpgrade.h"

namespace korvel {

/// The data hub: the catalogues, and what is worked out from them.
class DataControl : public Component {
public:
    static inline Ref<DataControl> Ins;

    // Loaded when first asked for.
    DataPet& GetDataPet();
    DataItemDrop& GetDataItemDrop();

    /// What a hero at this stored level needs for the next.
    float GetNextExp(int level) const;
    /// Carries the experience table on from level 39 at the rate of the two levels before.
    void UpdateDataExp();
    /// The nearest skin for an index that the hero lacks; empty for an unknown hero.
    std::string FindSkin(HeroType heroType, int indexSkin) const;

    void SetDoubleCoin();
    void SetDoubleExp();
    bool GetDoubleCoin() const;
    bool GetDoubleExp() const;

    // Tournament records. Setting one can only raise it.
    /// Starts out as the best survival score.
    static int HighScoreTournament();
    static void SetHighScoreTournament(int score);
    static int BestWaveTournament();
    static void SetBestWaveTournament(int wave);
    /// Forgets the tournament's high score.
    static void ResetPref();

    // An item's stats. `level` indexes its upgrade table, and `forge` is from its `ForgeBonus`.
    int GetDamageUpgrade(TypeItem typeItem, const ItemInfo& itemInfo, int level, int forge) const;
    int GetHpUpgrade(TypeItem typeItem, const ItemInfo& itemInfo, int level, int forge) const;
    int GetHitUpgrade(TypeItem typeItem, const ItemInfo& itemInfo, int level, int forge) const;
    int GetRateUpgrade(TypeItem typeItem, const ItemInfo& itemInfo, int level, int forge) const;
    int64_t GetSellItem(int id, TypeItem typeItem, TypeItemDetail typeItemDetail, int level) const;

    // These go by the heroes' records as they stand in memory.
    HeroInfo* FindHero(HeroType typeHero) { return dataHero.FindHero(typeHero); }
    HeroInfo* LoadDataHero(HeroType typeHero) { return FindHero(typeHero); }
    HeroInfo* FindHeroUnlock(HeroType typeHero);
    bool GetHeroUnlock(HeroType typeHero) { return FindHeroUnlock(typeHero) != nullptr; }
    int CountHeroUnlock();
    std::vector<HeroInfo*> FindAllHeroUnlock();
    /// Despite its name this only reads the hero's file again, and always answers false.
    bool UnLockHero(HeroType heroType);

    // The battle's currency store; see `DataCoin::Change`.
    bool SaveDataCoin(int64_t coin);
    bool SaveDataGem(int64_t gem);
    bool SaveDataStone(int stone);
    /// The coins, or else the gems.
    int64_t GetDataCoin(bool coin) const;

    std::vector<float> listNextExp;
    ItemInfoUpgrade dataItemUpgrade;
    DataItem dataItem;
    HeroesData dataHero;
    EpItemData epItemData;
    std::vector<SkinHeroInfo> listSkin;

private:
    void OnCreate() override;

    std::optional<DataPet> dataPetTemp;
    std::optional<DataItemDrop> dataItemDropteamp;
};

}  // namespace korvel
