/*
 * Gives the rest of the menu static entry points, most of which forward to the one live instance
 * in Ins. Start resets what a battle may have left behind, such as sounds, banner and time scale,
 * starts the map, and goes straight to it on a return. Payments, messages and scene changes pass
 * through here, and so does the popup stack that PopupBase fills and QuitGame empties.
 */
#include "game/menu/CanvasMenu.h"

#include <utility>

#include "engine/base/Time.h"
#include "engine/base/Version.h"
#include "engine/io/Settings.h"
#include "engine/scene/SceneCall.h"
#include "engine/ui/Text.h"
#include "game/core/publisher/API.h"
#include "game/core/publisher/AppStore.h"
#include "game/core/sound/SoundManager.h"
#include "game/core/toolbox/Network.h"
#include "game/menu/CampaignMap.h"
#include "game/menu/Onboarding.h"
#include "game/menu/popups/DialogBuyCoin.h"
#include "game/menu/store/PackShop.h"
#include "game/menu/widgets/Toast.h"

namespace korvel {
namespace {

/// Scenes load within a frame, which would make the overlay a flicker.
constexpr float loadingSeconds = 0.5f;

}  // namespace

void CanvasMenu::Fields(FieldVisitor& field) {
    field("exit", exit);
    field("loading", loading);
    field("home", home);
    field("selectLevel", selectLevel);
    field("goIntro", goIntro);
    field("dialogBuyCoin", dialogBuyCoin);
    field("dialogVideo", dialogVideo);
    field("txtVer", txtVer);
    field("successfull", successfull);
}

void CanvasMenu::Operations(OperationVisitor& operation) {
    operation("RateGame", [] { RateGame(); });
    operation("MoreGame", [] { MoreGame(); });
    operation("ResetData", [] { Prefs::DeleteAll(); });
}

void CanvasMenu::OnCreate() {
    if (!Ins) Ins = this;
}

void CanvasMenu::Start() {
    if (txtVer) txtVer->SetText(ProgramVersion());
    SoundManager::Stop(TypeAudioGroup::fx);
    API::HideBanner();
    Time::SetScale(1);
    Screen<CampaignMap>().StartUp();
    // The exchange sets the flag and returns its old value: false at the first start of a run,
    // which skips the map, and true at each later one.
    if (std::exchange(*isStartScene, true)) ReturnToMap();
}

void CanvasMenu::ReturnToMap() {
    selectLevel->SetActive(true);
    const bool startsTutorial = CurrentOnboarding() == Onboarding::firstBattleOver;
    goIntro->SetActive(startsTutorial);
    // Moving the state on at once keeps the intro from being started again at the next return.
    if (startsTutorial) SetOnboarding(Onboarding::menuTutorial);
}

void CanvasMenu::LogMessage(std::string_view content) {
    if (Ins) Ins->successfull->Show(content);
}

void CanvasMenu::HideMessage() {
    if (Ins) Ins->successfull->Hide();
}

bool CanvasMenu::RequireNetwork() {
    if (MyUtils::IsInternetAvailable()) return true;
    LogMessage(Tr("No internet connection!"));
    return false;
}

bool CanvasMenu::CanAfford(Currency currency, int64_t price) {
    // The dialog is opened through Ins without a test, so this and Pay are for use while the menu
    // exists.
    if (Wallet::Covers(currency, price)) return true;
    Ins->dialogBuyCoin->SetText(currency);
    return false;
}

bool CanvasMenu::Pay(Currency currency, int64_t price) {
    // The balance is changed only after CanAfford agrees: a price of 50 is booked as -50, and a
    // shortfall leaves the wallet alone.
    return CanAfford(currency, price) && Wallet::Change(currency, -std::abs(price));
}

void CanvasMenu::ShowPacks(int subTab, bool playClick) {
    if (PackShop* shop = Scene::Find<PackShop>()) shop->ShowPacks(subTab, playClick);
}

void CanvasMenu::LoadScene(std::string name) {
    // The visible overlay doubles as a busy flag, so a second request during the wait is dropped.
    if (!Ins->loading->IsActiveSelf()) Ins->Run(Ins->LeaveFor(std::move(name)));
}

Routine CanvasMenu::LeaveFor(std::string scene) {
    // Switched off first, so that the back key cannot open or close anything while the scene is
    // being left.
    exit->SetActive(false);
    loading->SetActive(true);
    co_await RealSeconds(loadingSeconds);
    Scene::Load(scene);
}

void CanvasMenu::RateGame() {
    API::OpenURL(ReadSettings<AppStore>().GamePage());
}

void CanvasMenu::MoreGame() {
    API::OpenURL(ReadSettings<AppStore>().DeveloperPage());
}

void CanvasMenu::Pop() {
    if (listPopup.empty()) return;
    // A copy, taken off the stack before the node is hidden: hiding a PopupBase calls Forget,
    // which edits listPopup. A reference into the list would dangle.
    const Ref<Node> top = listPopup.back();
    listPopup.pop_back();
    if (top) top->SetActive(false);
}

void CanvasMenu::Forget(const Node& popup) {
    // Compares nodes rather than positions, so a popup can leave from the middle of the stack, and
    // one that is not listed changes nothing.
    std::erase_if(listPopup, [&](const Ref<Node>& entry) { return entry == &popup; });
}

void CanvasMenu::CallBackVideo(bool isCheck) {
    if (isCheck) dialogVideo->SetActive(true);
}

REGISTER_COMPONENT(CanvasMenu);

}  // namespace korvel
