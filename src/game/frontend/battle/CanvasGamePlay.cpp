/*
 * Connects the fight to its interface: the loading cover, the end screens, the revive offer and
 * the buff displays. Loading clears what the last attempt left on screen and then runs a timed
 * cover, whose end calls onLoadingEnd. Loading1 shows the same cover without a timer, and both
 * share loadingRun, so the later call decides how long the cover stays.
 */
#include "game/frontend/battle/CanvasGamePlay.h"

#include "engine/render/Canvas.h"
#include "game/core/publisher/API.h"
#include "game/frontend/battle/PopupControl.h"
#include "game/frontend/battle/buffs/BuffTimer.h"
#include "game/frontend/battle/buffs/UIItemBuff.h"
#include "game/frontend/battle/buffs/UIItemBuffArena.h"
#include "game/frontend/battle/hud/UIGamePlay.h"
#include "game/online/client/Account.h"

namespace korvel {

REGISTER_COMPONENT(CanvasGamePlay);

void CanvasGamePlay::Fields(FieldVisitor& field) {
    field("popupControl", popupControl);
    field("hud", hud);
    field("rateObj", rateObj);
    field("loading", loading);
    field("timeLoading", timeLoading);
    field("parentControl", parentControl);
    field("fightWidgets", fightWidgets);
    field("uIItemBuff", uIItemBuff);
    field("uiItemBuffArena", uiItemBuffArena);
    field("imgDirection", imgDirection);
    field("imgBlood", imgBlood);
    field("warning", warning);
    field("imgDark", imgDark);
    field("imgDark2", imgDark2);
    field("imgXich", imgXich);
}

void CanvasGamePlay::Loading() {
    ClearLastAttempt();
    Rerun(loadingRun, HoldLoading());
}

// Undoes what ShowResult and the fight did to the screen. The widgets were hidden through their
// alpha, so it is the alpha that has to be restored.
void CanvasGamePlay::ClearLastAttempt() {
    ReopenFight();
    hud->ClearBanners();
    for (const Ref<Group>& widgets : fightWidgets) widgets->alpha = 1;
    for (const Ref<Node>& overlay : {imgBlood, warning, imgDark, imgDark2, imgXich})
        overlay->SetActive(false);
    node().ForEach([](Node& part) {
        // A buff still counting down is finished here, or it would run on into the new attempt.
        if (auto* buff = part.Get<BuffTimer>()) buff->Finish();
    });
}

Routine CanvasGamePlay::HoldLoading() {
    loading->SetActive(true);
    co_await Seconds(timeLoading);
    // Called while the cover is still up, so that what it sets up isn't seen half done.
    if (onLoadingEnd) onLoadingEnd();
    loading->SetActive(false);
}

void CanvasGamePlay::Loading1() {
    // Without this, a timer from an earlier Loading could run out, call onLoadingEnd and take the
    // cover away.
    loadingRun.Stop();
    loading->SetActive(true);
}

void CanvasGamePlay::ReplayControls() {
    for (const Ref<Node>& group : parentControl) group->Restart();
}

void CanvasGamePlay::ShowResult(BattleResult result) {
    // The first result stands: once either end screen is open, a later call changes nothing.
    if (popupControl->win->IsActiveSelf() || popupControl->gameover->IsActiveSelf()) return;
    for (const Ref<Group>& widgets : fightWidgets) widgets->alpha = 0;
    (result == BattleResult::victory ? popupControl->win : popupControl->gameover)->SetActive(true);
}

bool CanvasGamePlay::OfferRevive() {
    // False tells the caller that no offer was opened, either because the revive is used up or
    // because no rewarded ad is ready to pay for it.
    if (isRevied || !API::IsRewardLoaded()) return false;
    popupControl->goMoreLive->SetActive(true);
    return true;
}

void CanvasGamePlay::StartBuff(TypeItemDrop pickup, PlayerControl& collector) {
    // There is no default case, so a compiler that checks enum switches can point out a new pickup
    // left without a branch.
    switch (pickup) {
        case TypeItemDrop::coin: return;
        case TypeItemDrop::damage: return uIItemBuff->StartBuffDamage(collector);
        case TypeItemDrop::shield: return uIItemBuff->StartBuffShield(collector);
        case TypeItemDrop::hp: return uIItemBuff->StartBuffHp(collector);
        case TypeItemDrop::damageArena: return uiItemBuffArena->StartBuffDamage(collector);
        case TypeItemDrop::shieldArena: return uiItemBuffArena->StartBuffShield(collector);
        case TypeItemDrop::hpArena: return uiItemBuffArena->StartBuffHp(collector);
        case TypeItemDrop::speedArena: return uiItemBuffArena->StartBuffSpeed(collector);
        case TypeItemDrop::cooldown: return uiItemBuffArena->StartBuffCooldown(collector);
    }
}

std::string CanvasGamePlay::PlayerName() const {
    return Account::User_Name();
}

}  // namespace korvel
