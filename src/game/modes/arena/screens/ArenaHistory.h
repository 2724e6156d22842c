#pragma once

#include "game/menu/popups/PopupBase.h"

namespace korvel {

class Button;
class CanvasArena;
class RecyclingList;
class Text;
struct ArenaHistoryDataInfo;

/// The last ten fights, oldest first, with a revenge for each loss not yet revenged.
class ArenaHistory : public PopupBase {
public:
    void Fields(FieldVisitor& field) override;
    void Operations(OperationVisitor& operation) override;

private:
    void OnEnable() override;

    Ref<CanvasArena> lobby;
    Ref<RecyclingList> parentGrid;
    Ref<Text> txtWin;
    Ref<Text> txtLose;
    Ref<Node> goEmpty;
};

/// One fight of the history.
class ArenaHistoryInfo : public Component {
public:
    void Fields(FieldVisitor& field) override;

    void Init(const ArenaHistoryDataInfo& data, Action onRevenge);

private:
    Ref<Text> txtNameEnemy;
    Ref<Text> txtDay;
    Ref<Text> txtStatus;
    Ref<Button> btnRevenge;
};

}  // namespace korvel
