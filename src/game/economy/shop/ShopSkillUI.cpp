/*
 * Offers boosters for gems or a video and records in Prefs which of them are ticked. On enabling,
 * ShopSkillUI binds each cell to a booster by position, and that index is the id under which its
 * stock, tick and free video are kept. Buying, watching and ticking each store their result first
 * and then call UpdateDataBuy, which sets the buttons from the stored values. FindTicked counts
 * over the cells' isTick, which mirrors the stored tick.
 */
#include "game/economy/shop/ShopSkillUI.h"

#include <algorithm>

#include "engine/io/Prefs.h"
#include "engine/scene/SceneCall.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/battle/hero/Boosters.h"
#include "game/core/DataControl.h"
#include "game/core/publisher/API.h"
#include "game/core/sound/SoundManager.h"
#include "game/economy/shop/Shop.h"
#include "game/menu/CanvasMenu.h"
#include "game/menu/store/Stock.h"

namespace korvel {
namespace {

// Stored when a tick is taken off; only a value equal to Boosters::ticked is read back as ticked.
constexpr int unticked = 1;

// Booster 2 uses "PlayBuySkill2". Since ids are list positions, reordering the boosters would hand
// this flag to a different one.
std::string FreeVideoKey(int id) {
    return "PlayBuySkill" + std::to_string(id);
}

}  // namespace

void ShopSkillInfo::Fields(FieldVisitor& field) {
    field("txtName", txtName);
    field("imgIcon", imgIcon);
    field("txtDescript", txtDescript);
    field("btnGem", btnGem);
    field("btnVideo", btnVideo);
    field("txtCost", txtCost);
    field("btnTick", btnTick);
    field("txtCount", txtCount);
}

void ShopSkillInfo::Operations(OperationVisitor& operation) {
    operation("OnClickBuy", [this] { OnClickBuy(); });
    operation("OnClickVideo", [this] { OnClickVideo(); });
    operation("OnClickTick", [this] { OnClickTick(); });
}

int ShopSkillInfo::GetCountBosster(int id) {
    return Stock::CountBosster(id);
}

void ShopSkillInfo::SetCountBosster(int id, int num) {
    Stock::SaveBosster(id, num);
}

// Changes the stored value alone; isTick and the toggle follow when UpdateDataBuy next reads it
// for a booster in stock.
void ShopSkillInfo::ResetValue() {
    Prefs::SetInt(Boosters::TickKey(id), 0);
}

void ShopSkillInfo::SetItemData(const DataSkillInfo& booster, int boosterId) {
    cost = booster.coin;
    id = boosterId;
    txtName->SetTerm(booster.nameItem);
    imgIcon->image = booster.icon;
    txtDescript->SetTerm(booster.des);
    txtCost->SetPlainText(std::to_string(cost));
    UpdateDataBuy();
}

void ShopSkillInfo::UpdateDataBuy() {
    const int count = GetCountBosster(id);
    // With none in stock there is nothing to tick, and CheckFirst chooses between the video and
    // gems. With some in stock, only gems are offered.
    if (count <= 0) {
        CheckFirst();
        btnTick->node().SetActive(false);
    } else {
        CanvasMenu::Screen<Shop>().WarningSkill();
        btnVideo->SetActive(false);
        btnGem->SetActive(true);
        btnTick->node().SetActive(true);
        isTick = Prefs::GetInt(Boosters::TickKey(id)) == Boosters::ticked;
        btnTick->SetOn(isTick);
    }
    // A negative count is shown as 0.
    txtCount->SetPlainText(std::to_string(std::max(count, 0)));
}

// Exactly one of the two buttons is active: the video until the free booster has been taken, and
// gems from then on.
void ShopSkillInfo::CheckFirst() {
    const bool videoTaken = Prefs::GetInt(FreeVideoKey(id)) != 0;
    btnVideo->SetActive(!videoTaken);
    btnGem->SetActive(videoTaken);
}

void ShopSkillInfo::OnClickBuy() {
    if (!CanvasMenu::Pay(Currency::gem, cost)) return;
    SetCountBosster(id, 1);
    UpdateDataBuy();
}

void ShopSkillInfo::OnClickVideo() {
    // The outcome arrives later in CompleteVideo, so nothing is given here.
    API::ShowReward({*this, [this](bool watched) { CompleteVideo(watched); }});
}

void ShopSkillInfo::CompleteVideo(bool watched) {
    // The video may end after the booster was bought or had its free one some other way.
    if (!watched || Prefs::GetInt(FreeVideoKey(id)) != 0) return;
    // From now on CheckFirst offers gems, and a second completion stops at the check above.
    Prefs::SetInt(FreeVideoKey(id), 1);
    SetCountBosster(id, 1);
    UpdateDataBuy();
}

void ShopSkillInfo::OnClickTick() {
    SoundManager::PlayClip(TypeClip::click);
    const ShopSkillUI* list = node().GetInParents<ShopSkillUI>();
    const int ticked = list ? list->FindTicked() : 0;
    // The limit blocks only new ticks: with 3 ticked, a tap on a fourth changes nothing, but a tap
    // on one of the three still takes its tick off.
    if (ticked < ShopSkillUI::mostTicked || isTick) isTick = !isTick;
    // Runs after a refused tick too, so that the toggle agrees with isTick.
    btnTick->SetOn(isTick);
    // Has to be saved before UpdateDataBuy, which reads isTick back from Prefs and would otherwise
    // undo the change.
    Prefs::SetInt(Boosters::TickKey(id), isTick ? Boosters::ticked : unticked);
    UpdateDataBuy();
}

int ShopSkillUI::FindTicked() const {
    return static_cast<int>(std::ranges::count_if(
        listSkill, [](const Ref<ShopSkillInfo>& cell) { return cell->IsTicked(); }));
}

void ShopSkillUI::OnEnable() {
    const std::vector<DataSkillInfo>& boosters = DataControl::Ins->dataItem.listSkillItem;
    for (size_t i = 0; i < listSkill.size(); ++i) {
        // Cells beyond the last booster are hidden, and boosters beyond the last cell are not
        // shown.
        listSkill[i]->node().SetActive(i < boosters.size());
        if (i < boosters.size()) listSkill[i]->SetItemData(boosters[i], static_cast<int>(i));
    }
}

void ShopSkillUI::OnDisable() {
    onHide();
}

REGISTER_COMPONENT(ShopSkillInfo);
REGISTER_COMPONENT(ShopSkillUI);

}  // namespace korvel
