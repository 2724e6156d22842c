#pragma once

#include "engine/scene/Component.h"
#include "game/core/BattleTypes.h"
#include "game/core/heroes/HeroType.h"
#include "game/core/progress/DataListMap.h"

namespace korvel {

/// Carries the choice of battle from the menu into the battle scene, and the way on back again.
class MapControl : public Component {
public:
    static inline Ref<MapControl> Ins;

    /// The level within `stage`, from 0. Unlike the stage it is remembered between launches.
    int Level() const;
    void SetLevel(int level);

    void LoadDataMap();
    /// The level last started, by `dataMap`.
    MapPosition GetMapCurrent() const { return {dataMap.currentStage, dataMap.currentMapPlaying}; }
    /// Notes in the progress file that this level is being started.
    void SetMapCurrent(int startedStage, int startedLevel);

    HeroType heroType = HeroType::Player1;
    /// How many won items the bag has room for.
    int countSlot = 0;
    /// The survival run starts from the tournament's best wave and score.
    bool isContinueTournamnet = false;
    int stage = 0;
    /// The menu goes straight on to the next level or match.
    bool isNextMap = false;
    ModeGame modeGame = ModeGame::Campaign;
    /// The progress as last read; a victory does not refresh it.
    DataListMap dataMap;

private:
    void OnCreate() override;
};

}  // namespace korvel
