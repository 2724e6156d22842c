/*
 * Runs the tournament panel: the season's countdown, the boosters with their stock and ticks, and
 * the way into a battle. The join button opens TournamentJoin, which hands the chosen cost back to
 * the panel; GetTicketPlay turns it into a refusal, a video or a number of tickets, and Join
 * spends the play and loads the battle. Plays, ticks and stock are kept outside these components,
 * so LoadData reads them anew when the panel is shown and after a purchase.
 */
#include "game/modes/tournament/TournamentUIChild.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/io/Prefs.h"
#include "engine/scene/SceneCall.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/battle/hero/Boosters.h"
#include "game/core/DataControl.h"
#include "game/core/progress/MapControl.h"
#include "game/core/publisher/API.h"
#include "game/core/sound/SoundManager.h"
#include "game/core/toolbox/Buttons.h"
#include "game/menu/CanvasMenu.h"
#include "game/menu/store/Stock.h"
#include "game/menu/store/Wallet.h"
#include "game/menu/widgets/ItemCell.h"
#include "game/modes/tournament/TournamentPlays.h"
#include "game/online/client/ServerManager.h"

namespace korvel {
namespace {

constexpr int mostTicked = 3;
// IsTicked looks only for Boosters::ticked, so any other stored value reads as not ticked.
constexpr int unticked = 1;

const std::vector<DataSkillInfo>& Catalogue() {
    return DataControl::Ins->dataItem.listSkillItem;
}

bool IsTicked(int id) {
    return Prefs::GetInt(Boosters::TickKey(id)) == Boosters::ticked;
}

/// Ticked for the next battle anywhere, in this panel or in the shop.
int CountTicked() {
    return static_cast<int>(std::ranges::count_if(
        Catalogue(), [](const DataSkillInfo& booster) { return IsTicked(booster.id); }));
}

}  // namespace

REGISTER_COMPONENT(TournamentBossterUI);
REGISTER_COMPONENT(TournamentJoin);
REGISTER_COMPONENT(TournamentUIChild);

void TournamentBossterUI::Fields(FieldVisitor& field) {
    field("imgIcon", imgIcon);
    field("txtCount", txtCount);
    field("btn", btn);
    field("btnToggle", btnToggle);
    field("tick", tick);
}

void TournamentBossterUI::SetData(const DataSkillInfo& info) {
    daataBosster = info;
    imgIcon->ShowReward(info.icon);
    const int stock = Stock::CountBosster(info.id);
    txtCount->SetText(std::to_string(stock));
    // Without stock both the switch and the tick are hidden; the stored choice is not changed
    // here.
    btnToggle->node().SetActive(stock > 0);
    tick->SetActive(stock > 0 && IsTicked(info.id));
    // SetData runs again on each reload and each toggle. Without this disconnect the handlers
    // would pile up, and two of them would tick and untick on one click.
    btnToggle->clicked.Disconnect(*this);
    btnToggle->clicked.Connect(*this, [this] { OnClickToogle(); });
}

// A tick can be taken off at any time, but with three boosters ticked a fourth click changes
// nothing and only sounds. SetData then redraws the cell from the stored value.
void TournamentBossterUI::OnClickToogle() {
    const int id = daataBosster.id;
    if (IsTicked(id)) {
        Prefs::SetInt(Boosters::TickKey(id), unticked);
    } else if (CountTicked() < mostTicked) {
        Prefs::SetInt(Boosters::TickKey(id), Boosters::ticked);
    }
    SoundManager::PlayClip(TypeClip::click);
    SetData(daataBosster);
}

void TournamentJoin::Fields(FieldVisitor& field) {
    PopupBase::Fields(field);
    field("btnJoin1", btnJoin1);
    field("txtHighSore", txtHighSore);
    field("txtBestWave", txtBestWave);
}

void TournamentJoin::Operations(OperationVisitor& operation) {
    operation("OnClickJoin", [this](int cost) { OnClickJoin(cost); });
    operation("OnClose", [this] {
        SoundManager::PlayClip(TypeClip::click);
        Hide();
    });
}

void TournamentJoin::Show(int count) {
    txtBestWave->SetParameter("N", ": " + std::to_string(DataControl::BestWaveTournament()));
    txtHighSore->SetParameter("N", ": " + std::to_string(DataControl::HighScoreTournament()));
    // A full count of 10 means the day's first play, which GetTicketPlay gives for a video at cost
    // 1, so the button shows the video sign instead of the ticket.
    const bool byVideo = count == TournamentPlays::playsPerDay;
    btnJoin1->Find("Video")->SetActive(byVideo);
    btnJoin1->Find("Ticket")->SetActive(!byVideo);
    // Show(int) hides the base's Show() in this class, so the base has to be named.
    PopupBase::Show();
}

void TournamentJoin::OnEnable() {
    PopupBase::OnEnable();
    API::ShowBanner();
}

void TournamentJoin::OnDisable() {
    // Pairs with OnEnable: the banner goes however the popup comes to be disabled.
    API::HideBanner();
    PopupBase::OnDisable();
}

void TournamentJoin::OnClickJoin(int cost) {
    // The popup decides nothing itself; with no panel in the scene the click has no effect.
    if (auto* panel = Scene::Find<TournamentUIChild>()) panel->OnClickJoin(cost);
}

void TournamentUIChild::Fields(FieldVisitor& field) {
    field("txtSeason", txtSeason);
    field("txtTime", txtTime);
    field("btnJoin", btnJoin);
    field("txtBossterName", txtBossterName);
    field("txtBossterDes", txtBossterDes);
    field("goSelect", goSelect);
    field("btnBuy", btnBuy);
    field("txtPrice", txtPrice);
    field("txtInfo", txtInfo);
    field("tournamentJoin", tournamentJoin);
    field("parentBosster", parentBosster);
    field("isTest", isTest);
}

void TournamentUIChild::Operations(OperationVisitor& operation) {
    operation("OnClickBuy", [this] { OnClickBuy(); });
    operation("OnClickJoin", [this] {
        SoundManager::PlayClip(TypeClip::click);
        tournamentJoin->Show(TournamentPlays::CountTimePlay());
    });
    operation("ResetData", [] { TournamentPlays::SetCountTimePlay(TournamentPlays::playsPerDay); });
}

void TournamentUIChild::Start() {
    const auto& cells = parentBosster->Children();
    for (int i = 0; i < std::ssize(cells); ++i) {
        TournamentBossterUI* cell = cells[i]->Get<TournamentBossterUI>();
        if (!cell) continue;
        // The child's position serves as the booster's index, because LoadData fills cell i from
        // catalogue entry i. A child without the component is skipped but still takes up its
        // number.
        cell->btn->clicked.Connect(*this, [this, i] { Select(i); });
    }
    Select(0);
}

void TournamentUIChild::OnEnable() {
    // This comes first because it renews the day's plays, which the next line reads, and because
    // it sets the button by the last cost, which that line then overrides.
    LoadData();
    // Shown, the panel lets the player in while plays are left, whatever was last asked.
    Extension::HideButton(*btnJoin, TournamentPlays::CountTimePlay() > 0, 0.7f);
    const int left = isTest ? 604800 : ServerManager::Instance->tournament.CooldownTime();
    timer = static_cast<float>(left);
    if (left <= 0) txtTime->SetTerm("This Season has ended");
    txtSeason->SetParameter("N", " " + std::to_string(ServerManager::Instance->tournament.session));
    // Showing the panel again would otherwise add a second countdown, and an ended season would
    // keep the old one.
    CancelTimer("CountDownTimer");
    if (left > 0) Every("CountDownTimer", 0, 1, [this] { CountDownTimer(); });
}

void TournamentUIChild::LoadData() {
    // The new day has to be noticed before the count is read below, or the last day's count would
    // be shown.
    TournamentPlays::CheckNextDay();
    const auto& cells = parentBosster->Children();
    const auto& catalogue = Catalogue();
    for (size_t i = 0; i < cells.size(); ++i) {
        TournamentBossterUI* cell = cells[i]->Get<TournamentBossterUI>();
        const bool hasBooster = i < catalogue.size();
        // Cells beyond the catalogue are hidden, and boosters beyond the cells are not shown.
        cells[i]->SetActive(hasBooster);
        if (cell && hasBooster) cell->SetData(catalogue[i]);
    }
    const int left = TournamentPlays::CountTimePlay();
    // The bound of -1 lets the video code through and stops only a refusal, -2. Before anything
    // was asked currCost is 0, which gives code 0 while plays are left.
    Extension::HideButton(*btnJoin, left > 0 && TournamentPlays::GetTicketPlay(currCost) >= -1,
                          0.7f);
    txtInfo->SetParameter("N", left <= 0 ? fmt::format(" <color=#ff0000ff>{}</color> "
                                                       "<color=#00ff00ff>/10</color>",
                                                       left)
                                         : fmt::format(" <color=#00ff00ff>{}/10</color>", left));
}

void TournamentUIChild::Select(int index) {
    const auto& catalogue = Catalogue();
    // An empty catalogue or a cell without a booster leaves the earlier selection in place.
    if (index < 0 || index >= std::ssize(catalogue)) return;
    selected = index;
    const DataSkillInfo& booster = catalogue[index];
    txtBossterName->SetTerm(booster.nameItem);
    txtBossterDes->SetTerm(booster.des);
    goSelect->SetParent(parentBosster->Children()[index]);
    goSelect->position = {0, 0};
    txtPrice->SetText(std::to_string(booster.coin));
}

void TournamentUIChild::OnClickBuy() {
    const DataSkillInfo& booster = Catalogue().at(selected);
    SoundManager::PlayClip(TypeClip::click);
    // The stock grows by one only if the payment went through; the panel is reloaded either way.
    if (CanvasMenu::Pay(Currency::gem, booster.coin)) Stock::SaveBosster(booster.id, 1);
    LoadData();
}

void TournamentUIChild::OnClickJoin(int cost) {
    const int code = TournamentPlays::GetTicketPlay(cost);
    // Kept even when the play is refused, since LoadData uses it to set the join button.
    currCost = cost;
    if (code == TournamentPlays::refused) return;
    if (code == TournamentPlays::byVideo) {
        // A video that was not watched to its reward ends here, with no play spent.
        API::ShowReward({*this, [this](bool watched) {
                             if (watched) Join(TournamentPlays::byVideo);
                         }});
        return;
    }
    if (code > 0 && !CanvasMenu::CanAfford(Currency::ticket, code)) return;
    Join(code);
}

void TournamentUIChild::Join(int ticketNeed) {
    // The play is spent only at this point, after the video or the check for tickets. Tickets are
    // taken for a positive need alone, so the video's -1 takes none.
    TournamentPlays::SetCountTimePlay(TournamentPlays::CountTimePlay() - 1);
    // The day's first play is paid by its video alone.
    if (ticketNeed > 0) Wallet::Change(Currency::ticket, -ticketNeed);
    MapControl::Ins->modeGame = ModeGame::Servival;
    // A price above one ticket continues from the best run; a video or a single ticket starts from
    // the beginning.
    MapControl::Ins->isContinueTournamnet = ticketNeed > 1;
    tournamentJoin->Hide();
    CanvasMenu::LoadScene("GamePlay");
}

void TournamentUIChild::CountDownTimer() {
    if (timer <= 0) return;
    timer -= 1;
    // One is added back so that the first tick shows the full time: 10 drops to 9, and 10 is
    // written.
    txtTime->SetText(TournamentPlays::CountdownText(static_cast<int>(timer + 1)));
}

}  // namespace korvel
