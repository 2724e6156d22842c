/*
 * Lists the kinds of quest as an enum whose values carry their names.
 */
#pragma once

#include "engine/base/NamedEnum.h"

namespace korvel {

NAMED_ENUM(TypeQuest, breaker1, getOutMyWay1, collector1, morePower1, grandMaster1, SohuuHero,
           CompleteDailyQuest, GetCoinFree, ViewAdsX2, UseBooster, RateGame);

}  // namespace korvel
