#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"
#include "game/core/heroes/TypePet.h"
#include "game/frontend/battle/pets/PetGauge.h"

namespace korvel {

class Image;
class Text;

/// Shows the gauge of the player's pet, and summons it. Without an equipped pet it is hidden.
class PetButton : public Component {
public:
    void Fields(FieldVisitor& field) override;
    void Operations(OperationVisitor& operation) override;

    void LoadUsePet();
    void CheckUsePet();
    void OnClickPet();

private:
    void CountCooldownPlayer();
    void ShowCover(float cover);
    void ShowCoolDown();

    Ref<Image> imgIconPet;
    Ref<Image> imgFillPet;
    Ref<Node> readyMark;
    Ref<Text> txtTimerUsePet;

    TypePet equipped = TypePet::none;
    PetGauge gauge;
    Tween fillPet;
};

}  // namespace korvel
