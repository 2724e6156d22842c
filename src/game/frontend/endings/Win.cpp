/*
 * Ends a won battle, handing any mode but the campaign to ArenaResult and settling a campaign
 * level itself. OpenCampaign creates the victory, and three routines then reveal stars, coins and
 * items side by side after real-time waits. Selling an item or doubling the reward works on that
 * same victory, and OnDisable credits what it holds by then and clears it. Because the credit
 * waits for OnDisable, a callback that can come late has to check that the victory still exists.
 */
#include "game/frontend/endings/Win.h"

#include <fmt/format.h>

#include "engine/animation/Tween.h"
#include "engine/base/Numbers.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/io/Prefs.h"
#include "engine/scene/SceneCall.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/battle/hero/PlayerControl.h"
#include "game/battle/hub/GameManager.h"
#include "game/core/progress/MapControl.h"
#include "game/core/publisher/API.h"
#include "game/core/services/EventDispatcher.h"
#include "game/core/sound/SoundManager.h"
#include "game/core/time/SlowMotion.h"
#include "game/frontend/battle/CanvasGamePlay.h"
#include "game/frontend/battle/hud/UIGamePlay.h"
#include "game/frontend/endings/ArenaResult.h"
#include "game/frontend/endings/DetailItemWin.h"
#include "game/frontend/endings/ExperienceBar.h"
#include "game/frontend/endings/ItemCollectInfo.h"
#include "game/menu/widgets/HeroFigure.h"

namespace korvel {
namespace {

constexpr float starSeconds = 0.3f;
// Counted from the end of the scale-in, while itemDelay counts from the opening itself.
constexpr float coinDelay = 1.2f;
constexpr float countSeconds = 0.6f;
constexpr float itemDelay = 1.7f;
constexpr float itemSeconds = 1;
constexpr float itemBurstSeconds = 0.1f;
/// How often a level that was cleared before still offers the video.
constexpr float repeatOfferChance = 0.3f;

/// Each of these levels asks once, unless the game has been rated.
void AskForRating(MapPosition place) {
    const std::pair<MapPosition, const char*> occasions[] = {{{1, 6}, "RateMap26"},
                                                             {{1, 9}, "RateMap29"}};
    for (const auto& [where, key] : occasions) {
        if (where != place || Prefs::GetInt(key) != 0 || Prefs::GetInt("Rate") != 0) continue;
        // Marked before the prompt shows, so a player who dismisses it is not asked again at this
        // level. A nonzero "Rate" silences both levels.
        Prefs::SetInt(key, 1);
        CanvasGamePlay::Ins->rateObj->SetActive(true);
    }
}

}  // namespace

REGISTER_COMPONENT(Win);

void Win::Fields(FieldVisitor& field) {
    BattlePopup::Fields(field);
    field("parentCampaign", parentCampaign);
    field("parentArena", parentArena);
    field("star", star);
    field("figure", figure);
    field("experience", experience);
    field("txtMaxHit", txtMaxHit);
    field("txtCoin", txtCoin);
    field("txtGem", txtGem);
    field("txtStone", txtStone);
    field("btnReward", btnReward);
    field("listItemCollect", listItemCollect);
    field("noItems", noItems);
    field("txtWarning", txtWarning);
    field("detail", detail);
    field("exits", exits);
}

void Win::Operations(OperationVisitor& operation) {
    const auto goOn = [this] { AfterInterstitial([this] { LeaveForNext(); }); };
    operation("OnClickBtnHome", [this] { AfterInterstitial([this] { LeaveForMenu(); }); });
    operation("OnClickBtnNext", goOn);
    operation("OnClickNextMatch", goOn);
    operation("OnClickBtnReplay", [this] { OnClickBtnReplay(); });
    operation("OnClickReward", [this] { OnClickReward(); });
    operation("SetClick", [this](int on) { SetClick(on != 0); });
}

std::string Win::Problem() const {
    // ShowStar and OnCreate index these lists without a bounds check, so their sizes have to be
    // right before either runs.
    if (star.size() != 3) return "it needs three stars";
    return listItemCollect.size() == Victory::maxItems ? "" : "it needs a cell for each won item";
}

void Win::OnCreate() {
    for (int index = 0; index < Victory::maxItems; ++index)
        listItemCollect[index]->btn->clicked.Connect(*this, [this, index] { OpenDetail(index); });
    detail->sold.Connect(*this, [this](int index) { SellItem(index); });
    CanvasGamePlay::Ins->expChanged.Connect(
        *this, [this](float exp, float nextExp) { experience->UpdateExp(exp, nextExp); });
}

void Win::OnEnable() {
    GameManager::Ins->timerManager->Stop();
    Time::SetScale(1);
    const bool isCampaign = BattleMode() == ModeGame::Campaign;
    parentCampaign->SetActive(isCampaign);
    parentArena->node().SetActive(!isCampaign);
    if (isCampaign) {
        OpenCampaign();
    } else {
        parentArena->Settle(true, Hero());
    }
    ScaleIn();
}

void Win::OnDisable() {
    // Ends a coin count that is still running, so it does not go on writing to a hidden panel.
    Tween::Kill(*this);
    // An arena win never sets the victory, so it has nothing to credit here.
    if (!victory) return;
    // Uses the same room that ViewSlotItem compared with. The reset right after it keeps a second
    // disabling from paying again.
    const int bagged = victory->Credit(freeSlots);
    victory.reset();
    // A replay does not pass the pre-level screen, which counts the room anew.
    if (MapControl::Ins) MapControl::Ins->countSlot -= bagged;
}

void Win::OpenCampaign() {
    PlayerControl& hero = Hero();
    const MapPosition place = BattlePlace();
    ResetCampaignPanel();
    ShowLevel();
    API::LogEvent("Pass", "Level", fmt::format("{}_{}", place.level + 1, place.stage + 1));

    freeSlots = MapControl::Ins->countSlot;
    victory = Victory::Settle(place, Victory::StarsFor(hero.currentHP, hero.hp), hero.coinCollect);
    experience->Show(hero);
    hero.SaveExp();

    figure->Show(hero.heroType, hero.skillIndex);
    // The coins start at 0 because ShowCoins counts them up later. Gems and stones stand at their
    // final amounts at once.
    txtCoin->SetText(" 0");
    txtGem->SetText(fmt::format(" {}", victory->pay.gem));
    txtStone->SetText(fmt::format(" {}", victory->pay.stone));
    txtMaxHit->SetText(fmt::format(" {}", CanvasGamePlay::Ins->hud->TotalComboHit()));
    // All three read the victory after their waits, so it must be set before they start. With
    // three stars the last one appears 0.6 seconds after the scale-in, and the coins begin at 1.2,
    // so the stars are done by then.
    Run(ShowStar());
    Run(ShowCoins());
    Run(ShowItem());
}

void Win::ResetCampaignPanel() {
    for (const Ref<Node>& picture : star) picture->SetActive(false);
    for (const Ref<ItemCollectInfo>& cell : listItemCollect) cell->node().SetActive(false);
    // The exits stay hidden until ShowItem has revealed the last item.
    for (const Ref<Button>& exit : exits) exit->node().SetActive(false);
    noItems->SetActive(false);
    txtWarning->SetActive(false);
    detail->node().SetActive(false);
    btnReward->node().SetActive(false);
    // DoubleReward switches the button off, so each opening has to arm it again.
    btnReward->interactable = true;
}

Routine Win::ShowStar() {
    co_await RealSeconds(scaleInSeconds);
    for (int index = 0; index < victory->stars; ++index) {
        star[index]->SetActive(true);
        co_await RealSeconds(starSeconds);
    }
}

Routine Win::ShowCoins() {
    co_await RealSeconds(scaleInSeconds + coinDelay);
    CountCoins(0, " ");
    // Waits out the count, so the offer appears only once the full amount is on show.
    co_await RealSeconds(countSeconds);
    // A first clear gets the offer without a draw. A repeated one gets it on a draw up to 0.3,
    // about three times in ten.
    const bool isOffered = victory->isFirstClear || Random::Range(0.0f, 1.0f) <= repeatOfferChance;
    btnReward->node().SetActive(isOffered);
}

void Win::CountCoins(int64_t from, std::string prefix) {
    const auto show = [this, prefix = std::move(prefix)](float coins) {
        txtCoin->SetText(prefix + Numbers::F0(coins));
    };
    const auto to = static_cast<float>(victory->pay.coin);
    // A new count replaces the old one, as two at once would both write to the label.
    Tween::Kill(*this);
    Tween::Value(*this, static_cast<float>(from), to, countSeconds, show).Unscaled();
}

Routine Win::ShowItem() {
    co_await RealSeconds(itemDelay);
    experience->Play();
    // Each cell opens empty and fills a moment later. The first opens 2.7 seconds after the screen
    // and fills at 2.8, the second at 3.8 and 3.9.
    for (size_t index = 0; index < victory->items.size(); ++index) {
        co_await RealSeconds(itemSeconds);
        ItemCollectInfo& cell = *listItemCollect[index];
        cell.SetEmty();
        cell.node().SetActive(true);
        co_await RealSeconds(itemBurstSeconds);
        cell.SetData(*victory->items[index]);
    }
    noItems->SetActive(victory->items.empty());
    ViewSlotItem();

    co_await RealSeconds(itemSeconds);
    AskForRating(victory->place);
    for (const Ref<Button>& exit : exits) exit->node().SetActive(true);
}

void Win::ViewSlotItem() {
    // Three items with two free slots show the warning, three with three do not. A sale runs this
    // again, so the warning can go once enough is sold.
    txtWarning->SetActive(freeSlots < victory->CountItems());
}

void Win::OpenDetail(int index) {
    // Cells and items share an index. A cell that is still waiting for its item, or whose item was
    // sold, opens nothing.
    if (!listItemCollect[index]->IsEmpty()) detail->SetData(*victory->items[index], index);
}

void Win::SellItem(int index) {
    victory->Sell(index);
    listItemCollect[index]->SetEmty();
    ViewSlotItem();
}

void Win::OnClickReward() {
    SoundManager::PlayClip(TypeClip::click);
    API::ShowReward({*this, [this](bool watched) {
                         // The answer comes after the video. By then the screen may have closed
                         // and credited the victory, or another answer may have doubled it
                         // already, and either must stop this one.
                         if (watched && victory && btnReward->interactable) DoubleReward();
                     }});
}

void Win::DoubleReward() {
    EventDispatcher::PostEvent(EventID::Quest, TypeQuest::ViewAdsX2);
    btnReward->interactable = false;
    // Taken before Double changes the payment, so the label counts on from the amount it already
    // shows.
    const int64_t single = victory->pay.coin;
    victory->Double();
    CountCoins(single, "");
    txtGem->SetText(std::to_string(victory->pay.gem));
}

void Win::OnClickBtnReplay() {
    if (!victory) return;
    // Points the choice back at the level just won. The place is read now because OnDisable clears
    // the victory.
    MapControl::Ins->stage = victory->place.stage;
    MapControl::Ins->SetLevel(victory->place.level);
    RestartBattle();
}

void Win::SetClick(bool interactable) {
    for (const Ref<Button>& exit : exits) exit->interactable = interactable;
}

}  // namespace korvel
