#pragma once

#include <vector>

#include "game/core/items/ItemInfo.h"
#include "game/menu/popups/PopupBase.h"

namespace korvel {

class Button;
class Group;
class Text;
class ItemCell;

/// A booster that the run may take along.
class TournamentBossterUI : public Component {
public:
    void Fields(FieldVisitor& field) override;

    void SetData(const DataSkillInfo& info);
    void OnClickToogle();

    Ref<Button> btn;
    DataSkillInfo daataBosster;

private:
    Ref<ItemCell> imgIcon;
    Ref<Text> txtCount;
    Ref<Button> btnToggle;
    Ref<Node> tick;
};

/// Asks how the run begins: from the start, or from the best wave with the best score.
class TournamentJoin : public PopupBase {
public:
    void Fields(FieldVisitor& field) override;
    void Operations(OperationVisitor& operation) override;

    void Show(int count);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnClickJoin(int cost);

    Ref<Node> btnJoin1;
    Ref<Text> txtHighSore;
    Ref<Text> txtBestWave;
};

/// The tournament's panel: the season's clock, the day's plays and the boosters.
class TournamentUIChild : public Component {
public:
    void Fields(FieldVisitor& field) override;
    void Operations(OperationVisitor& operation) override;

    void LoadData();
    void OnClickJoin(int cost);
    void Join(int ticketNeed);

private:
    void OnEnable() override;
    void Start() override;

    void Select(int index);
    void OnClickBuy();
    void CountDownTimer();

    Ref<Text> txtSeason;
    Ref<Text> txtTime;
    Ref<Button> btnJoin;
    Ref<Text> txtBossterName;
    Ref<Text> txtBossterDes;
    Ref<Node> goSelect;
    Ref<Button> btnBuy;
    Ref<Text> txtPrice;
    Ref<Text> txtInfo;
    Ref<TournamentJoin> tournamentJoin;
    Ref<Node> parentBosster;
    /// A developer's switch: a season of a week that never ends.
    bool isTest = false;

    int selected = 0;
    int currCost = 0;
    float timer = 0;
};

}  // namespace korvel
