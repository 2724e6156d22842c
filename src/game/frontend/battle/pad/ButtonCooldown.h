#pragma once

#include "engine/render/Picture.h"
#include "game/core/services/OverridableBehaviour1.h"

namespace korvel {

class Image;
class PadButton;
class Text;

/// The button of a skill or of the dash. It can be locked, and is shaded while the action recovers.
class ButtonCooldown : public OverridableBehaviour1 {
public:
    void Fields(FieldVisitor& field) override;

    /// Keeps its picture when given none.
    void InitButton(bool isLock, const Picture& imgBtn);
    void StartCoolDown(float valueTime);
    void ClearCoolDown();
    void UpdateMe1() override;

    bool isCoolDown = false;
    /// The seconds that are left.
    float timeCoolDown = 0;

private:
    void OnEnable() override { Register(); }
    void OnDisable() override { UnRegister(); }

    void ShowTimeLeft();

    Ref<PadButton> btnSkill;
    Ref<Image> icon;
    Ref<Image> imgCoolDown;
    Ref<Text> txtCoolDown;
    /// Plays when a cool-down runs out.
    Ref<Node> readyFlash;

    float length = 0;
};

}  // namespace korvel
