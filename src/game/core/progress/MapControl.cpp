#include "game/core/progress/MapControl.h"

#include "engine/io/Json.h"
#include "engine/io/Prefs.h"
#include "game/core/Config.h"
#include "game/core/save/MyUtils.h"

namespace korvel {

namespace {

constexpr const char* levelKey = "MapLevel";
constexpr const char* stagesMergedKey = "UpdateDataMap";

/// Once per installation, gives an older progress file the stages that were shipped since.
void MergeShippedStages() {
    if (Prefs::GetInt(stagesMergedKey) != 0) return;
    DataListMap saved;
    MyUtils::LoadGameData(Config::DATA_MAP, saved);
    const auto shipped = LoadTable<DataListMap>("Data/DataMap");
    for (size_t i = saved.listStage.size(); i < shipped.listStage.size(); ++i) {
        saved.listStage.push_back(shipped.listStage[i]);
    }
    if (MyUtils::SaveData(Config::DATA_MAP, saved)) Prefs::SetInt(stagesMergedKey, 1);
}

}  // namespace

REGISTER_COMPONENT(MapControl);

void MapControl::OnCreate() {
    if (!ClaimInstance(Ins, *this)) return;
    heroType = static_cast<HeroType>(
        Prefs::GetInt(Config::DATA_EQUIP_HERO, static_cast<int>(HeroType::Player1)));
    MergeShippedStages();
}

int MapControl::Level() const {
    return Prefs::GetInt(levelKey);
}

void MapControl::SetLevel(int level) {
    Prefs::SetInt(levelKey, level);
}

void MapControl::LoadDataMap() {
    MyUtils::LoadGameData(Config::DATA_MAP, dataMap);
}

void MapControl::SetMapCurrent(int startedStage, int startedLevel) {
    LoadDataMap();
    dataMap.currentStage = startedStage;
    dataMap.currentMapPlaying = startedLevel;
    MyUtils::SaveData(Config::DATA_MAP, dataMap);
}

}  // namespace korvel
