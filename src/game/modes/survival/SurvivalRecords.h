#pragma once

namespace korvel {

class PlayerControl;

/// What is remembered of survival runs.
namespace SurvivalRecords {

int BestWave();
/// Notes the wave at which a run ended.
void RecordWave(int wave);
/// Keeps the hero's score and sends it to the board, if it beats the best.
void RecordScore(const PlayerControl& hero, int wave);

}  // namespace SurvivalRecords

}  // namespace korvel
