#pragma once

#include <vector>

#include "game/battle/hub/BattleScreen.h"

namespace korvel {

class Group;
class PopupControl;
class UIGamePlay;
class UIItemBuff;
class UIItemBuffArena;

/// The root of the battle's interface.
class CanvasGamePlay : public BattleScreen {
public:
    static inline Ref<CanvasGamePlay> Ins;

    void Fields(FieldVisitor& field) override;

    void Loading() override;
    void Loading1() override;
    void ReplayControls() override;
    void ShowResult(BattleResult result) override;
    bool OfferRevive() override;
    void UpdateExp(float exp, float nextExp) override { expChanged.Emit(exp, nextExp); }
    void StartBuff(TypeItemDrop pickup, PlayerControl& collector) override;
    std::string PlayerName() const override;

    /// For the victory screen's bar: the hero's experience, and what the next level takes.
    Signal<float, float> expChanged;

    Ref<PopupControl> popupControl;
    Ref<UIGamePlay> hud;
    /// The rate prompt.
    Ref<Node> rateObj;
    Ref<UIItemBuff> uIItemBuff;
    Ref<UIItemBuffArena> uiItemBuffArena;

private:
    void OnCreate() override { Ins = this; }
    void Start() override { loading->SetActive(true); }

    void ClearLastAttempt();
    Routine HoldLoading();

    Ref<Node> loading;
    float timeLoading = 2;
    /// The pad's groups of buttons.
    std::vector<Ref<Node>> parentControl;
    /// What would show through an end screen.
    std::vector<Ref<Group>> fightWidgets;

    RoutineHandle loadingRun;
};

}  // namespace korvel
