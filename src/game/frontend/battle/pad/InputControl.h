#pragma once

#include <vector>

#include "game/battle/hub/BattlePad.h"

namespace korvel {

class ButtonCooldown;
class Image;
class PadButton;
class Toggle;

/// Dresses the pad for the hero, and holds the auto-fight switch.
class InputControl : public BattlePad {
public:
    void Fields(FieldVisitor& field) override;

    void LoadSkill(int levelHero, const DataSkillInGame& actions) override;
    void SetCoolDownSkill(int index, float time) override;
    void SetCoolDownDash(float time) override;
    void ClearBoosters() override;
    bool ShowBooster(const Picture& icon) override;
    bool IsAuto() const override;
    void AutoFight(bool flag) override;

private:
    void Start() override;

    std::vector<Ref<ButtonCooldown>> btnSkills;
    Ref<ButtonCooldown> btnDash;
    Ref<PadButton> btnMoveLeft;
    Ref<PadButton> btnMoveRight;
    Ref<Image> imgAtk;
    Ref<Image> imgJump;
    /// The boosters' slots. One is free while it is hidden.
    std::vector<Ref<Image>> imgSkill;
    Ref<Toggle> btnAuto;
    Picture iconLockSkill;
};

}  // namespace korvel
