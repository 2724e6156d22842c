#pragma once

#include "game/frontend/endings/BattlePopup.h"

namespace korvel {

class ArenaResult;
class Image;

/// The end of a battle without a victory: a lost level, a survival run's result or an arena loss.
class Gameover : public BattlePopup {
public:
    void Fields(FieldVisitor& field) override;
    void Operations(OperationVisitor& operation) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    void OpenCampaign();
    void ShowKiller();
    void OpenSurvival();
    void Replay();

    Ref<Node> goCampaign;
    /// The enemy's part of the panel, and what stands in for it when no enemy dealt the blow.
    Ref<Node> killer;
    Ref<Node> noKiller;
    Ref<Image> icon;
    Ref<Text> txtNameEnemy;
    Ref<Text> txtHp;
    Ref<Text> txtDamage;
    Ref<Text> txtGold;

    Ref<Node> goTournament;
    Ref<Text> txtRecord;
    Ref<Text> txtHighRecord;
    Ref<Text> txtKillEnemy;
    Ref<Text> txtScore;
    Ref<Text> txtExp;
    Ref<Text> txtCoinTournament;
    Ref<Node> leaderboardUI;

    Ref<ArenaResult> parentArena;
};

}  // namespace korvel
