/*
 * Fills a button as contacts come in and spends it on a tap. `LoadUsePet` reads the equipped pet
 * and resets the gauge, its picture and the timer; `CheckUsePet` counts a contact and slides the
 * cover towards the gauge's; `OnClickPet` starts the cool-down and summons. The picture lags
 * behind `gauge`, and a tap goes by the picture, since `readyMark` shows only once the cover has
 * reached 0.
 */
#include "game/frontend/battle/pets/PetButton.h"

#include "engine/io/Prefs.h"
#include "engine/scene/SceneCall.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/hero/PlayerControl.h"
#include "game/battle/hub/GameManager.h"
#include "game/battle/waves/SpawnManager.h"
#include "game/core/Config.h"
#include "game/core/DataControl.h"
#include "game/frontend/battle/CanvasGamePlay.h"
#include "game/frontend/battle/PopupControl.h"
#include "game/frontend/battle/pets/Summon.h"

namespace korvel {

constexpr const char* coolDownTimer = "CountCooldownPlayer";
constexpr float fillTime = 0.4f;

REGISTER_COMPONENT(PetButton);

void PetButton::Fields(FieldVisitor& field) {
    field("imgIconPet", imgIconPet);
    field("imgFillPet", imgFillPet);
    field("readyMark", readyMark);
    field("txtTimerUsePet", txtTimerUsePet);
}

void PetButton::Operations(OperationVisitor& operation) {
    operation("OnClickPet", [this] { OnClickPet(); });
}

void PetButton::LoadUsePet() {
    equipped = static_cast<TypePet>(Prefs::GetInt(Config::DATA_EQUIP_PET));
    const auto pet = DataControl::Ins->GetDataPet().FindPet(equipped);
    node().SetActive(pet.has_value());
    // A pet without an icon leaves the picture as it is.
    if (pet && pet->icon) imgIconPet->image = pet->icon;
    if (pet) PreparePet(equipped);

    gauge = {};
    fillPet.Kill();
    CancelTimer(coolDownTimer);
    ShowCover(1);
    ShowCoolDown();
}

void PetButton::CheckUsePet() {
    if (!node().IsActiveSelf() || !gauge.CountContact()) return;
    // The new slide starts from wherever the last one got to, so quick contacts do not make the
    // cover jump.
    fillPet.Kill();
    fillPet = Tween::Value(*this, imgFillPet->fill, gauge.Cover(), fillTime,
                           [this](float cover) { ShowCover(cover); });
}

void PetButton::OnClickPet() {
    if (!readyMark->IsActiveSelf()) return;
    gauge.StartCoolDown();
    fillPet.Kill();
    // Covering the button also hides `readyMark`, so a second tap finds nothing to spend.
    ShowCover(1);
    // The first second goes at once, so that the label reads 29 as the pet comes.
    CountCooldownPlayer();
    Every(coolDownTimer, 1, 1, [this] { CountCooldownPlayer(); });
    SummonPet(equipped, *GameManager::Ins->spawnManager->playerControl);
}

void PetButton::CountCooldownPlayer() {
    // The timer keeps running while a revive is offered, but its ticks are dropped, so the
    // cool-down stands still.
    if (CanvasGamePlay::Ins->popupControl->IsOfferingRevive()) return;
    gauge.Tick();
    if (!gauge.IsCoolingDown()) CancelTimer(coolDownTimer);
    ShowCoolDown();
}

void PetButton::ShowCover(float cover) {
    imgFillPet->fill = cover;
    readyMark->SetActive(cover <= 0);
}

void PetButton::ShowCoolDown() {
    txtTimerUsePet->SetText(std::to_string(gauge.SecondsLeft()));
    txtTimerUsePet->node().Parent()->SetActive(gauge.IsCoolingDown());
}

}  // namespace korvel
