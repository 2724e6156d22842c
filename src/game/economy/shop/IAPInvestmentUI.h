#pragma once

#include "game/menu/popups/PopupBase.h"

namespace korvel {

class Button;
class Text;

/// Gems over a week for one purchase: some at once, then a share at the first menu start of each
/// day, for six days.
class IAPInvestmentUI : public Component {
public:
    static constexpr int daysOnOffer = 7;

    void Fields(FieldVisitor& field) override;

    static bool CheckBuy();
    static void SetBuy();
    static void ResetData();
    /// The purchase has completed.
    void CallBackBuy();

private:
    void OnCreate() override;
    void OnEnable() override;
    Routine OpenBox();
    void ShowBox(bool open);

    Ref<Node> boxClosed;
    Ref<Node> boxOpen;
    Ref<Text> txtDay;
    Ref<Text> txtInstant;
    Ref<Text> txtEachDay;
    Ref<Text> txtTotal;
    Ref<Button> btnBuy;
    int instant = 100;
    int eachDay = 50;
    int total = 450;
};

/// Says how many gems the investment has just paid.
class IAPInvestmentResult : public PopupBase {
public:
    void Fields(FieldVisitor& field) override;

    void SetGem(int gem);

private:
    Ref<Text> txtGem;
};

}  // namespace korvel
