#pragma once

#include <vector>

#include "engine/animation/Tween.h"
#include "game/core/heroes/HeroType.h"
#include "game/menu/popups/PopupBase.h"

namespace korvel {

class EquipStatic;
class HeroFigure;
class Image;
class StatTable;
class Text;
class Toggle;

/// The hero screen: the selected hero with its level and total stats, beside the equipment page.
class EquipUI : public PopupBase {
public:
    void Fields(FieldVisitor& field) override;
    void Operations(OperationVisitor& operation) override;

    /// Opens the screen on a tab of the bag.
    void ShowEquipment(int tab);
    /// Redraws the hero from the save files. Another hero than before slides in.
    void LoadDataHero();
    /// `index` is a `SkinPlayer`.
    void ChangeSkin(int index);
    /// Gives the hero experience, and the levels that it pays for. False if the hero is at the
    /// last level and cannot take that much.
    bool SaveExp(float gain);
    /// 0 the equipment, 1 the skills.
    void OnClickTab(int temp);

private:
    void OnDisable() override;
    void SlideIn();
    void FillBar(float target, float seconds);

    Ref<EquipStatic> equipStatic;
    std::vector<Ref<Toggle>> tabInfo;
    std::vector<Ref<Node>> tabContent;
    Ref<HeroFigure> figure;
    Ref<StatTable> stats;
    Ref<Text> txtNameHero;
    Ref<Text> txtLevel;
    Ref<Text> txtExp;
    Ref<Image> imgExp;

    HeroType shownHero = HeroType::None;
    /// The share of the level's experience that the hero has, which is where the bar ends up.
    float progress = 0;
    Tween filling;
};

}  // namespace korvel
