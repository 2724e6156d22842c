/*
 * Shows the winners of past seasons as cards and lets the player rate each winner once a day by
 * watching a video for a small prize. The popup builds its cards once, from the seasons the server
 * client holds or from its answer, and fills up with cards for seasons to come. A card's Init
 * connects the rate button; a watched video marks the day, raises the rate and rolls the prize.
 * The mark is stored under the winner's id, so cards of the same winner share it.
 */
#include "game/modes/tournament/UIHallOfFame.h"

#include <algorithm>

#include "engine/animation/Tween.h"
#include "engine/base/Random.h"
#include "engine/io/Prefs.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneCall.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/publisher/API.h"
#include "game/core/sound/SoundManager.h"
#include "game/core/time/Dates.h"
#include "game/core/toolbox/Buttons.h"
#include "game/core/toolbox/Texts.h"
#include "game/menu/CanvasMenu.h"
#include "game/menu/widgets/HeroFigure.h"
#include "game/online/client/ServerManager.h"
#include "game/online/protocol/ServerTime.h"
#include "game/online/rewards/GiftControl.h"
#include "game/online/rewards/ResultPopup.h"

namespace korvel {
namespace {

// End only closes the list of heroes, so the last one to show is the value before it.
constexpr int lastHero = static_cast<int>(HeroType::End) - 1;

std::string RateKey(const std::string& userId) {
    return "RATE_HALLOFFAME" + userId;
}

std::string DayName(const std::string& userId) {
    return "HallOfFame" + userId;
}

}  // namespace

REGISTER_COMPONENT(UIHallOfFame);
REGISTER_COMPONENT(UIHallOfFameInfo);

void UIHallOfFameInfo::Fields(FieldVisitor& field) {
    field("content", content);
    field("txtSeason", txtSeason);
    field("txtDateTime", txtDateTime);
    field("txtScore", txtScore);
    field("txtUserName", txtUserName);
    field("txtRate", txtRate);
    field("btnRate", btnRate);
    field("posHero", posHero);
    field("comingsoon", comingsoon);
}

// Over rolls of 1 to 100, gems take 1 to 5, coins 6 to 35 and the potion 36 to 100: chances of 5,
// 30 and 65.
Gift UIHallOfFameInfo::RollReward(int roll) {
    if (roll < 6) return {.currency = Currency::gem, .amount = 3};
    if (roll < 36) return {.currency = Currency::coin, .amount = 1000};
    return {.kind = Gift::Kind::potion, .id = 1, .amount = 1};
}

bool UIHallOfFameInfo::IsRate() const {
    return Prefs::GetInt(RateKey(user_id)) == 1;
}

void UIHallOfFameInfo::Init(const std::optional<SeasonInfo>& season, int i) {
    comingsoon->SetActive(!season);
    posHero->node().SetActive(season.has_value());
    content->SetActive(season.has_value());
    if (season) {
        // The season counts heroes from 0, one below HeroType, so 0 shows type 1. The clamps keep
        // a number outside the known heroes or skins from reaching the figure.
        const HeroType hero = static_cast<HeroType>(std::clamp(season->hero + 1, 1, lastHero));
        posHero->Show(hero, std::clamp(season->skin, 0, static_cast<int>(SkinPlayer::Undea)));
        txtSeason->SetParameter("N",
                                " " + std::to_string(Extension::ConvertStringToInt(season->name)));
        const auto start = ServerTime::Parse(season->start_time);
        const auto end = ServerTime::Parse(season->end_time);
        // If either date cannot be read, the text stays as it was.
        if (start && end)
            txtDateTime->SetText("(" + start->DayFirst() + " - " + end->DayFirst() + ")");
        txtScore->SetText(std::to_string(season->score));
        txtUserName->SetPlainText(season->username);
        rate = season->rate;
        txtRate->SetText(std::to_string(rate));
        user_id = season->user_id;
        // This needs user_id from the line above and must precede IsRate below, or the last day's
        // mark would still hold back the button.
        CheckResetDaily();
        Extension::HideButton(*btnRate, !IsRate(), 0.5f);
        btnRate->clicked.Disconnect(*this);
        btnRate->clicked.Connect(*this, [this] { OnClickRate(); });
    }
    // Every card bobs, those for coming seasons too, and card i waits i before it starts, so they
    // move out of step. The card needs a first child, which is what moves.
    Node& floating = *node().Children().front();
    Tween::LocalMoveY(floating, floating.position.y + 10, 2)
        .Loops(Tween::forever, LoopKind::yoyo)
        .Delay(static_cast<float>(i));
}

void UIHallOfFameInfo::CheckResetDaily() {
    // On the same day nothing is cleared, so building the cards again does not give a second vote.
    if (!MyUtils::IsNewDay(DayName(user_id))) return;
    MyUtils::SetCurrentDay(DayName(user_id));
    Prefs::SetInt(RateKey(user_id), 0);
}

void UIHallOfFameInfo::OnClickRate() {
    if (IsRate()) return;
    SoundManager::PlayClip(TypeClip::click);
    API::ShowReward({*this, [this](bool watched) { ConpleteVideo(watched); }});
}

void UIHallOfFameInfo::ConpleteVideo(bool complete) {
    // The mark is tested again because it may have been set since the click, for instance from
    // another card of the same winner.
    if (!complete || IsRate()) return;
    Prefs::SetInt(RateKey(user_id), 1);
    ServerManager::Instance->SetHallOfFame(user_id, 1);
    // The shown rate rises at once, without waiting for the server's answer.
    txtRate->SetText(std::to_string(++rate));
    Extension::HideButton(*btnRate, false, 0.5f);
    const Gift gift = RollReward(Random::Range(1, 101));
    // The gift is put in the form of a gift code, so the popup's picture and the later saving work
    // from the same data.
    const GiftCodeInfor code{
        .Values = {{gift.kind == Gift::Kind::potion ? "exp1" : std::string(NameOf(gift.currency)),
                    std::to_string(gift.amount)}}};
    // The prize is saved by the popup's callback, not here. The code is captured by value because
    // this local may be gone by then.
    CanvasMenu::Screen<ResultPopup>().Init(GiftControl::GetGift(code),
                                           [code] { GiftControl::SaveGift(code); });
}

void UIHallOfFame::Fields(FieldVisitor& field) {
    PopupBase::Fields(field);
    field("grid", grid);
    field("entry", entry);
    field("max", max);
}

void UIHallOfFame::Operations(OperationVisitor& operation) {
    operation("Show", [this] { Show(); });
    operation("OnClickClose", [this] {
        SoundManager::PlayClip(TypeClip::click);
        Hide();
    });
}

void UIHallOfFame::Start() {
    ServerManager& server = *ServerManager::Instance;
    // Seasons already held are used without asking the server again.
    if (!server.seasoninfos.empty()) return CallbackHallOfFame(server.seasoninfos);
    server.GetHallOfFame({*this, [this](int status, const std::vector<SeasonInfo>& seasons) {
                              if (status == Status::ok) CallbackHallOfFame(seasons);
                          }});
}

void UIHallOfFame::CallbackHallOfFame(const std::vector<SeasonInfo>& seasons) {
    // The first call sets the flag and builds; a later one would add every card a second time, so
    // it returns.
    if (std::exchange(isBuilt, true)) return;
    int i = 0;
    for (; i < std::ssize(seasons); ++i)
        Scene::Instantiate(entry, &*grid).Get<UIHallOfFameInfo>()->Init(seasons[i], i);
    // The count goes on from the last season: with 2 seasons and a max of 5, cards 2 to 4 say that
    // they are coming. More seasons than max are all shown and add none of these.
    for (; i < max; ++i) Scene::Instantiate(entry, &*grid).Get<UIHallOfFameInfo>()->Init({}, i);
}

}  // namespace korvel
