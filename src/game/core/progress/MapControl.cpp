#include "game/core/progress/MapControl.h"

#include "engine/io/Json.h"
#include "engine/io/Prefs.h"
#include "game/core/Config.h"
#include "game/core/services/LongLived.h"

namespace korvel {

namespace {

constexpr const char* levelKey = "MapLevel";
constexpr const char* stagesMergedKey = "UpdateDataMap";

/// Once per installation, gives an older progress file the stages that were shipped since.
void MergeShippedStages() {
    if (Prefs::GetInt(stagesMergedKey) != 0) return;
    DataListMap saved = DataListMap::Load();
    // Not through the save layer, which would put the shipped file in the place of the saved one.
    const auto shipped = LoadTable<DataListMap>("Data/DataMap");
    for (size_t i = saved.listStage.size(); i < shipped.listStage.size(); ++i) {
        saved.listStage.push_back(shipped.listStage[i]);
    }
    if (saved.Save()) Prefs::SetInt(stagesMergedKey, 1);
}

}  // namespace

REGISTER_COMPONENT(MapControl);

void MapControl::OnCreate() {
    if (!BecomeLongLived(Ins, *this)) return;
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
    dataMap = DataListMap::Load();
}

void MapControl::SetMapCurrent(int startedStage, int startedLevel) {
    LoadDataMap();
    dataMap.currentStage = startedStage;
    dataMap.currentMapPlaying = startedLevel;
    dataMap.Save();
}

}  // namespace korvel
