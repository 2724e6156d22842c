/*
 * Keeps the best and last wave and the best score in the preferences, and passes a score on to the
 * server's board only when it beats the stored one.
 */
#include "game/modes/survival/SurvivalRecords.h"

#include <algorithm>

#include "engine/io/Prefs.h"
#include "game/battle/hero/PlayerControl.h"
#include "game/core/Config.h"
#include "game/online/client/ServerManager.h"

namespace korvel::SurvivalRecords {

int BestWave() {
    return Prefs::GetInt(Config::HightWave, 1);
}

void RecordWave(int wave) {
    // The best wave reads as 1 until one is stored and can only rise; the last wave is stored as
    // it comes, even when lower.
    Prefs::SetInt(Config::HightWave, std::max(wave, BestWave()));
    Prefs::SetInt(Config::LastWave, wave);
}

void RecordScore(const PlayerControl& hero, int wave) {
    // An equal score stops here too, so it is neither stored nor sent.
    if (hero.score <= Prefs::GetInt(Config::DATA_HIGH_SCORE)) return;
    Prefs::SetInt(Config::DATA_HIGH_SCORE, hero.score);
    ServerManager::Instance->SetLeaderBoard(hero.score, static_cast<int>(hero.heroType) - 1,
                                            hero.skillIndex, hero.level, wave);
}

}  // namespace korvel::SurvivalRecords
