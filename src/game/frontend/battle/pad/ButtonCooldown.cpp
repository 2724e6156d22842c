/*
 * Covers a skill button with a draining overlay and the seconds left. StartCoolDown sets the time,
 * and UpdateMe1 must then run once a frame, as it takes off that frame's delta until the cooldown
 * clears.
 */
#include "game/frontend/battle/pad/ButtonCooldown.h"

#include <cmath>

#include "engine/base/Numbers.h"
#include "engine/base/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/PadButton.h"
#include "engine/ui/Text.h"

namespace korvel {

REGISTER_COMPONENT(ButtonCooldown);

void ButtonCooldown::Fields(FieldVisitor& field) {
    field("btnSkill", btnSkill);
    field("icon", icon);
    field("imgCoolDown", imgCoolDown);
    field("txtCoolDown", txtCoolDown);
    field("readyFlash", readyFlash);
}

void ButtonCooldown::InitButton(bool isLock, const Picture& imgBtn) {
    // An empty picture keeps the icon that is there.
    if (imgBtn) icon->image = imgBtn;
    btnSkill->interactable = !isLock;
    ClearCoolDown();
}

void ButtonCooldown::StartCoolDown(float valueTime) {
    isCoolDown = true;
    timeCoolDown = length = valueTime;
    imgCoolDown->node().SetActive(valueTime > 0);
    // A time of zero skips the division by length; the next update then ends the cooldown.
    if (valueTime > 0) ShowTimeLeft();
}

void ButtonCooldown::ClearCoolDown() {
    isCoolDown = false;
    imgCoolDown->node().SetActive(false);
}

void ButtonCooldown::UpdateMe1() {
    if (!isCoolDown) return;
    timeCoolDown -= Time::Delta();
    if (timeCoolDown > 0) return ShowTimeLeft();
    ClearCoolDown();
    // A locked button gets no flash.
    if (btnSkill->interactable) readyFlash->Restart();
}

void ButtonCooldown::ShowTimeLeft() {
    imgCoolDown->fill = timeCoolDown / length;
    // Rounded up, so 2.1 seconds read as 3.
    txtCoolDown->SetText(Numbers::F0(std::ceil(timeCoolDown)));
}

}  // namespace korvel
