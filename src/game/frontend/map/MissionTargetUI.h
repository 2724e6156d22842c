#pragma once

#include <vector>

#include "game/menu/popups/PopupBase.h"

namespace korvel {

class HeroFigure;
class ItemCell;
class Text;
struct HeroInfo;

/// The screen before a campaign battle: who goes in with what, and what is still to be won.
class MissionTargetUI : public PopupBase {
public:
    void Fields(FieldVisitor& field) override;
    void Operations(OperationVisitor& operation) override;

    /// Redraws the hero, its equipment and the boosters.
    void LoadDataHero();

private:
    void OnEnable() override;

    void ShowHero(const HeroInfo& hero);
    void LoadDataEquipted(HeroInfo& hero);
    void LoadDataSkill();
    void LoadDataReward();
    void OnClickPlay();

    Ref<Text> txtLevel;
    Ref<Text> txtRewardCoin;
    Ref<Text> txtRewardGem;
    Ref<Text> txtRewardStone;
    Ref<Text> txtNameHero;
    Ref<Text> txtDamage;
    Ref<Text> txtHp;
    Ref<Text> txtCrit;
    Ref<Text> txtRate;
    Ref<HeroFigure> figure;
    std::vector<Ref<ItemCell>> listSkill;
    /// Weapon, armour, amulet.
    std::vector<Ref<ItemCell>> slotInfo;
};

}  // namespace korvel
