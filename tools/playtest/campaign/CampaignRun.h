#pragma once

#include "game/core/progress/DataListMap.h"

namespace korvel {

class Playtest;

struct CampaignSetup {
    /// Counted from 1, like the levels.
    int hero = 1;
    int lastLevel = stageCount * levelsPerStage;
    bool spends = true;
};

/// Plays the campaign from a fresh save on auto-fight, and prints a row for each level. After a
/// loss it replays the level before, and at a level's fifth loss it gives up. True if it got as far
/// as it was asked to.
bool RunCampaign(Playtest& test, const CampaignSetup& setup);

}  // namespace korvel
