#pragma once

#include "game/menu/popups/PopupBase.h"

namespace korvel {

class AnimatedFigure;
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
    /// Plays one of the box's clips on its own, looped or once.
    void PlayBox(const std::string& clip, bool looped);

    Ref<AnimatedFigure> aniBox;
    std::string aniClose;
    std::string aniOpen;
    std::string aniOpened;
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
