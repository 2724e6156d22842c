#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "game/battle/hub/LeaderboardArenaInfo.h"

namespace korvel {

class CanvasArena;
class HeroFigure;
class Image;
class Text;

/// The opponent beside the player's own hero, and a countdown to the fight.
class ArenaFindResult : public Component {
public:
    void Fields(FieldVisitor& field) override;
    void Operations(OperationVisitor& operation) override;

    void Show(const LeaderboardArenaInfo& enemyInfo);
    /// Five ticks, then the fight. The template starts it once the preview has come in.
    void CountTimer();
    void OnClose();

    /// The opponent's rank above the player's, from 0 to 3.
    static int BonusElo(int opponentRank, int ownRank);
    /// Whole percent, 100 for no matches.
    static int WinRate(int totalWin, int totalMatch);

private:
    Routine ICountTimer();

    Ref<CanvasArena> lobby;
    Ref<Text> txtNameMe;
    Ref<Text> txtLevelMe;
    Ref<Text> txtName;
    Ref<Text> txtLevelEnemy;
    Ref<Text> txtDamage;
    Ref<Text> txtHp;
    Ref<Text> txtWinRate;
    Ref<Text> txtElo;
    Ref<Text> txtTotalFight;
    Ref<Text> txtTime;
    Ref<HeroFigure> ske;
    Ref<Image> imgRank;
    Ref<Image> imgEloFill;
    float scaleStart = 2;
    float scaleEnd = 1;
    /// Of the digit's shrinking; a tick lasts 0.4 s longer.
    float timeWait = 0.4f;
    RoutineHandle counting;
};

}  // namespace korvel
