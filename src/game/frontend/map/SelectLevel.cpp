/*
 * Runs the campaign map as one set of widgets that is refilled for whichever stage is shown. The
 * arrows, the swipes and each enabling all lead to GotoStage, which keeps currStage, the page, the
 * trail, the arrows and the dots in step. Progress belongs to MapControl and is reloaded whenever
 * the map is enabled. Popups asked for while the map is hidden wait in toShow until that moment.
 * StartUp does the wiring and, when a battle has asked for it, goes straight on to a level or to
 * the arena.
 */
#include "game/frontend/map/SelectLevel.h"

#include <algorithm>
#include <utility>

#include "engine/io/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"
#include "game/core/Config.h"
#include "game/core/behaviours/SwipeManager.h"
#include "game/core/progress/MapControl.h"
#include "game/core/time/Dates.h"
#include "game/core/toolbox/Buttons.h"
#include "game/economy/shop/IAPInvestmentUI.h"
#include "game/frontend/map/MapBadges.h"
#include "game/frontend/map/MapHeader.h"
#include "game/frontend/map/MapInfo.h"
#include "game/frontend/map/MapTrail.h"
#include "game/frontend/map/MissionTargetUI.h"
#include "game/frontend/map/StageInfo.h"
#include "game/frontend/modes/ModeUI.h"
#include "game/menu/CanvasMenu.h"

namespace korvel {
namespace {

constexpr double seasonalPackDays = 20;
constexpr float boughtAlpha = 0.5f;

// A stored 0 means that the offer has not been bought yet.
void DimOnceBought(Button& offer, const char* boughtKey) {
    Extension::HideButton(offer, Prefs::GetInt(boughtKey) == 0, boughtAlpha);
}

}  // namespace

void SelectLevel::Fields(FieldVisitor& field) {
    field("stage", stages);
    field("page", page);
    field("trail", trail);
    field("header", header);
    field("badges", badges);
    field("imgBgSelect", imgBgSelect);
    field("txtStage", txtStage);
    field("txtStageName", txtStageName);
    field("parentDot", parentDot);
    field("prefabDot", prefabDot);
    field("iconDot", iconDot);
    field("btnPre", btnPre);
    field("btnNext", btnNext);
    field("btnStarterPack", btnStarterPack);
    field("btnChristmas", btnChristmas);
    field("btnEquipment", btnEquipment);
    field("btnShop", btnShop);
    field("introUpgradeShop", introUpgradeShop);
    field("missionTargetUI", missionTargetUI);
    field("onStartUp", onStartUp);
}

void SelectLevel::Operations(OperationVisitor& operation) {
    operation("OnClickBtnPrePage", [this] { GotoStage(currStage - 1); });
    operation("OnClickBtnNextPage", [this] { GotoStage(currStage + 1); });
    operation("OnClickEquip", [this] { btnEquipment->onClick(); });
    operation("OnClickShop", [this] { btnShop->onClick(); });
}

// GotoStage indexes the list with any number below stageCount, so the scene must supply exactly
// that many entries.
std::string SelectLevel::Problem() const {
    return stages.size() == stageCount ? "" : "every stage needs a page";
}

void SelectLevel::StartUp() {
    MapControl::Ins->LoadDataMap();
    RefreshOffers();
    header->StartUp();
    badges->Listen();
    node().Get<SwipeManager>()->swiped.Connect(*this, [this](Swipe swipe) { OnSwipe(swipe); });
    onStartUp();
    // The flag is cleared as it is read, so one battle is followed up once and not again at the
    // next start. This stays last because it opens another screen, and the map's own parts should
    // be set up by then.
    if (std::exchange(MapControl::Ins->isNextMap, false)) GoOnFromBattle();
}

void SelectLevel::GoOnFromBattle() {
    const MapControl& choice = *MapControl::Ins;
    // A campaign battle leads to the stage and level now held by MapControl. Every other mode goes
    // through ModeUI, which checks the network and the login before it shows the lobby.
    if (choice.modeGame == ModeGame::Campaign)
        MapInfo::Choose({choice.stage, choice.Level()});
    else
        CanvasMenu::Screen<ModeUI>().OnClickModePVP(false);
}

void SelectLevel::OnEnable() {
    LoadataMap();
    introUpgradeShop->SetActive(false);
    // Runs after the page is drawn, in the order in which the actions were queued. The exchange
    // empties the queue before the first action runs, so each runs once, and one that queues
    // another does not disturb this loop.
    for (const Action& show : std::exchange(toShow, {})) show();
}

void SelectLevel::ShowWithMap(Action show) {
    node().IsActive() ? show() : toShow.push_back(std::move(show));
}

void SelectLevel::ShowPopupResultInvestment(int gem) {
    // The amount is captured by value because the action may run long after this call has
    // returned.
    ShowWithMap([gem] { CanvasMenu::Screen<IAPInvestmentResult>().SetGem(gem); });
}

void SelectLevel::LoadDataHero() {
    header->LoadDataHero();
    // A hidden popup needs nothing here, since it loads the hero itself when it is next enabled.
    if (missionTargetUI->IsShown()) missionTargetUI->LoadDataHero();
}

void SelectLevel::UpdateNameUser() {
    header->UpdateNameUser();
}

void SelectLevel::RefreshOffers() {
    DimOnceBought(*btnStarterPack, Config::DATA_STARTER_PACK);
    DimOnceBought(*btnChristmas, Config::DATA_CHRISTMAS);
    const TimeSpan onOffer = MyUtils::GetTimeFromNow(Config::DATA_COUNT_LUNARPACK);
    // Compares fractional days, so 19.9 keeps the button and 20 hides it. Having bought the pack
    // only dims the button and does not count here.
    btnChristmas->node().SetActive(onOffer.TotalDays() < seasonalPackDays);
}

void SelectLevel::LoadataMap() {
    MapControl::Ins->LoadDataMap();
    // GotoStage ignores a stage without a page, which would leave the old page standing. Clamping
    // turns a stage equal to stageCount into the last page instead.
    GotoStage(std::clamp(MapControl::Ins->GetMapCurrent().stage, 0, stageCount - 1));
}

void SelectLevel::GotoStage(int stage) {
    // Lets callers pass currStage plus or minus one without a test of their own: going back from
    // stage 0 asks for -1, and nothing changes.
    if (stage < 0 || stage >= stageCount) return;
    // Must be set before UpdateDot, which takes the stage from this field.
    currStage = stage;
    DataListMap& progress = MapControl::Ins->dataMap;
    imgBgSelect->image = stages[stage].picture;
    page->Show(progress, stage);
    trail->ShowLine(progress.FindPassMissionInStage(stage));
    btnPre->SetActive(stage > 0);
    btnNext->SetActive(stage + 1 < stageCount);
    UpdateDot();
}

// Reloads the progress first, so the answer reflects what is stored now. After the last stage
// there is no next one and the answer is false: with five stages, page 4 would need index 5.
bool SelectLevel::CheckOpenPage(int currentPage) {
    MapControl::Ins->LoadDataMap();
    const std::vector<DataMap>& listStage = MapControl::Ins->dataMap.listStage;
    const auto next = static_cast<size_t>(currentPage) + 1;
    return next < listStage.size() && listStage[next].status > MapStatus::locked;
}

// The dots are created on the first call and then reused, since the loop stops as soon as
// parentDot holds one for each stage. Later calls only swap their pictures.
void SelectLevel::UpdateDot() {
    txtStage->SetTerm("Stage {[N]}", {{"N", std::to_string(currStage + 1)}});
    txtStageName->SetTerm(stages[currStage].name);
    while (parentDot->ChildCount() < stageCount) Scene::Instantiate(prefabDot, parentDot.get());
    for (int i = 0; i < stageCount; ++i)
        parentDot->Child(i).Get<Image>()->image = iconDot.at(i == currStage ? 1 : 0);
}

void SelectLevel::OnSwipe(Swipe swipe) {
    if (!IsFingerOnPage()) return;
    // The page moves with the finger: a swipe to the right brings in the stage before, one to the
    // left the stage after.
    if (swipe == Swipe::Right) GotoStage(currStage - 1);
    if (swipe == Swipe::Left) GotoStage(currStage + 1);
}

bool SelectLevel::IsFingerOnPage() const {
    const std::optional<Touch> finger = Pointer::FirstTouch();
    if (!finger) return false;
    const std::vector<Node*> hits = Pointer::HitsAt(finger->position);
    // Only the first hit counts. Finding the page further down the list is not enough, so a swipe
    // over something that covers it does not turn the page.
    return !hits.empty() && hits.front()->IsWithin(page->node());
}

REGISTER_COMPONENT(SelectLevel);

}  // namespace korvel
