/*
 * Sells the week of gems once and shows how far it has run. Enabling the view reads the stored
 * flag and day and picks the label, the box clip and the state of the buy button from them. A
 * completed purchase reaches CallBackBuy through the InAppInfo on the button's node; it stores the
 * flag, pays the first gems and then plays the opening box up to the result popup. The flag and
 * day live in Prefs, so the static methods work without the view.
 */
#include "game/economy/shop/IAPInvestmentUI.h"

#include <cmath>

#include "engine/animation/AnimatedFigure.h"
#include "engine/io/Prefs.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/Config.h"
#include "game/core/sound/SoundManager.h"
#include "game/core/time/Dates.h"
#include "game/core/toolbox/Buttons.h"
#include "game/economy/shop/InAppUI.h"
#include "game/menu/CanvasMenu.h"

namespace korvel {
namespace {

constexpr const char* bought = "BuyInvestment";
constexpr const char* paidAt = "investment";
constexpr float boughtAlpha = 0.5f;
constexpr float openingSeconds = 0.165f;

std::string DaysText(int days) {
    return Tr("{[N]} Days", {{"N", std::to_string(days)}});
}

}  // namespace

void IAPInvestmentUI::Fields(FieldVisitor& field) {
    field("aniBox", aniBox);
    field("aniClose", aniClose, Names::Clip);
    field("aniOpen", aniOpen, Names::Clip);
    field("aniOpened", aniOpened, Names::Clip);
    field("txtDay", txtDay);
    field("txtInstant", txtInstant);
    field("txtEachDay", txtEachDay);
    field("txtTotal", txtTotal);
    field("btnBuy", btnBuy);
    field("instant", instant);
    field("eachDay", eachDay);
    field("total", total);
}

bool IAPInvestmentUI::CheckBuy() {
    return Prefs::GetInt(bought) == 1;
}

void IAPInvestmentUI::SetBuy() {
    Prefs::SetInt(bought, 1);
}

// Puts back the state before a purchase: flag 0, no payment time and day 0, so the offer can be
// bought again.
void IAPInvestmentUI::ResetData() {
    Prefs::SetInt(bought, 0);
    Prefs::Delete(paidAt);
    Prefs::SetInt(Config::CURRENT_INVESTMENT_DAY, 0);
}

void IAPInvestmentUI::OnCreate() {
    if (InAppInfo* offer = btnBuy->node().Get<InAppInfo>())
        offer->callbackBuy = [this] { CallBackBuy(); };
}

void IAPInvestmentUI::OnEnable() {
    const bool isBought = CheckBuy();
    Extension::HideButton(*btnBuy, !isBought, boughtAlpha);
    if (isBought) {
        // Stored day 0 leaves 7 days, 2 or -2 leaves 5, and 7 leaves 0, which hides the label and
        // closes the box.
        const int daysLeft = daysOnOffer - std::abs(Prefs::GetInt(Config::CURRENT_INVESTMENT_DAY));
        txtDay->SetPlainText(DaysText(daysLeft));
        txtDay->node().SetActive(daysLeft > 0);
        // The week is over: the box has paid all that it held.
        PlayBox(daysLeft > 0 ? aniOpened : aniClose, true);
    } else {
        txtDay->SetPlainText(DaysText(daysOnOffer));
        txtDay->node().SetActive(true);
        PlayBox(aniClose, true);
    }
    txtInstant->SetPlainText(std::to_string(instant));
    txtEachDay->SetPlainText(std::to_string(eachDay));
    txtTotal->SetPlainText(std::to_string(total));
}

void IAPInvestmentUI::PlayBox(const std::string& clip, bool looped) {
    aniBox->PlayEmpty(0);
    aniBox->Play(0, clip, looped);
}

void IAPInvestmentUI::CallBackBuy() {
    SoundManager::PlayClip(TypeClip::popupclame);
    SetBuy();
    Extension::HideButton(*btnBuy, false, boughtAlpha);
    // Paid before the box opens, so the gems do not depend on the animation. With the default
    // figures that is 100 + 50 = 150, and six more days of 50 make up the total of 450.
    Wallet::Change(Currency::gem, instant + eachDay);
    MyUtils::SetTimeNow(paidAt);
    Run(OpenBox());
}

Routine IAPInvestmentUI::OpenBox() {
    PlayBox(aniOpen, false);
    co_await Seconds(openingSeconds);
    PlayBox(aniOpened, true);
    CanvasMenu::Screen<IAPInvestmentResult>().SetGem(instant + eachDay);
}

void IAPInvestmentResult::Fields(FieldVisitor& field) {
    PopupBase::Fields(field);
    field("txtGem", txtGem);
}

void IAPInvestmentResult::SetGem(int gem) {
    txtGem->SetPlainText(std::to_string(gem));
    Show();
}

REGISTER_COMPONENT(IAPInvestmentUI);
REGISTER_COMPONENT(IAPInvestmentResult);

}  // namespace korvel
