#pragma once

#include "engine/scene/Component.h"
#include "game/battle/hub/BattleScreen.h"

namespace korvel {

class Group;
class Text;

/// Counts an arena fight in, times it, and ends it when the time or the network is gone.
class ArenaClock : public Component {
public:
    void Fields(FieldVisitor& field) override;

    void ReadyArena();
    void EndGameWhenNoInternet();

    /// The length of a fight, in seconds.
    float timeArena = 120;

private:
    void Start() override { ShowTime(timeArena); }

    Routine CountDown();
    void CountTimerArena();
    void ShowTime(float seconds);
    void EndFight(BattleResult result, std::string message);
    Routine AnnounceEnd(BattleResult result);

    Ref<Text> txtTimeArena;
    // The words that are slammed onto the screen.
    Ref<Group> txtReady;
    Ref<Group> txtFight;
    Ref<Group> txtTimeOut;

    float timerArena = 0;
    RoutineHandle countdown;
};

}  // namespace korvel
