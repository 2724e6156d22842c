/*
 * Runs two prize wheels, each with free spins on growing use of a cooldown list and with spins
 * bought at a price that depends on how many were bought. A press goes through OnClickFree, if
 * needed a video, then CallBackVideo, which books the spin and draws the prize before Rotate turns
 * the disc to it. CallBackSpin then shows the result, and its callback saves the gift and adds it
 * to the strip of winnings. The flag isSpining blocks presses and closing from the press until
 * Release. Counters and cooldowns are kept in the preferences under keys with the wheel's suffix.
 */
#include "game/modes/daily/LuckySpin.h"

#include <cmath>

#include "engine/animation/Tween.h"
#include "engine/base/Random.h"
#include "engine/io/Prefs.h"
#include "engine/scene/SceneCall.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/DataControl.h"
#include "game/core/publisher/API.h"
#include "game/core/sound/SoundManager.h"
#include "game/core/time/Countdown.h"
#include "game/core/time/Dates.h"
#include "game/core/toolbox/Buttons.h"
#include "game/menu/CanvasMenu.h"
#include "game/menu/popups/QuitGame.h"
#include "game/menu/store/Wallet.h"
#include "game/online/rewards/GiftControl.h"
#include "game/online/rewards/GiftStrip.h"
#include "game/online/rewards/ResultPopup.h"

namespace korvel {
namespace {

constexpr const char* dayName = "LuckyNormal";

// The suffix keeps the wheels apart: with "1" the key is CountFreeLuckySpin1. The same holds for
// the three keys below.
std::string FreeKey(const std::string& suffix) {
    return "CountFreeLuckySpin" + suffix;
}
std::string PaidKey(const std::string& suffix) {
    return "CountCoinLuckySpin" + suffix;
}
std::string CooldownKey(const std::string& suffix) {
    return "TimeNormalLuckySpin" + suffix;
}
std::string StampKey(const std::string& suffix) {
    return "LuckyNormal" + suffix;
}

}  // namespace

REGISTER_COMPONENT(LuckySpin);
REGISTER_COMPONENT(ContentSpin);
REGISTER_COMPONENT(LuckyspinInfo);

void LuckyspinInfo::Fields(FieldVisitor& field) {
    field("imgItem", imgItem);
    field("txtValue", txtValue);
}

void LuckyspinInfo::Init(const Picture& icon, int value) {
    imgItem->image = icon;
    txtValue->SetText(std::to_string(value));
}

void LuckySpin::Fields(FieldVisitor& field) {
    PopupBase::Fields(field);
    field("spin", wheels[0].disc);
    field("spinSpecail", wheels[1].disc);
    field("gridItemNormal", wheels[0].grid);
    field("gridItemSpecial", wheels[1].grid);
    field("btnFreeNormal", wheels[0].btnFree);
    field("btnCoinNormal", wheels[0].btnCoin);
    field("btnFreeSpecial", wheels[1].btnFree);
    field("btnCoinSpecial", wheels[1].btnCoin);
    field("parentResult", parentResult);
    field("timeSpin", timeSpin);
    field("maxSpin", maxSpin);
    // Set along with the fields, because OnEnable already builds preference keys from it.
    wheels[1].suffix = "1";
}

void LuckySpin::Operations(OperationVisitor& operation) {
    operation("Show", [this](int index) { ShowWheel(index); });
    operation("OnClickFree", [this](int index) { OnClickFree(index); });
    operation("OnClickClose", [this] {
        // Closing is refused during a spin and while its video is awaited.
        if (isSpining) return;
        SoundManager::PlayClip(TypeClip::click);
        Hide();
        API::ShowBanner();
    });
}

const std::vector<LuckySpinData>& LuckySpin::Slots(int wheel) const {
    return wheel == 0 ? tables.listDatas : tables.listDatasSpecial;
}

void LuckySpin::ShowWheel(int index) {
    // Here the index is the wheel itself, unlike in OnClickFree, where it also tells free from
    // paid. Anything but 0 means the second wheel.
    const int wheel = index == 0 ? 0 : 1;
    // OnEnable fills the tables that LoadData reads, so the popup has to be shown first.
    Show();
    wheels[0].disc->Parent()->SetActive(wheel == 0);
    wheels[1].disc->Parent()->SetActive(wheel == 1);
    LoadData(wheel);
}

void LuckySpin::LoadData(int wheel) {
    // The two lists run in parallel, a flag for each cell, and must be cleared together.
    won.clear();
    summed.clear();
    parentResult->Show(won);
    Side& side = wheels[wheel];
    const std::vector<LuckySpinData>& slots = Slots(wheel);
    // One entry per slot, null unless an item is found, so that CallBackVideo can look up the
    // drawn slot by the same index.
    side.items.assign(slots.size(), nullptr);
    const auto& labels = side.grid->Children();
    for (size_t i = 0; i < slots.size() && i < labels.size(); ++i) {
        labels[i]->GetInChildren<Text>()->SetText(std::to_string(slots[i].value));
        if (slots[i].typeItem != TypeItemIAP::item) continue;
        side.items[i] = DataControl::Ins->dataItem.FindItemByCoin(
            0, slots[i].id, {TypeItem::Skin, TypeItem::Crytal});
        if (side.items[i]) labels[i]->GetInChildren<Image>()->image = side.items[i]->icon;
    }
}

void LuckySpin::OnEnable() {
    PopupBase::OnEnable();
    if (tables.listDatas.empty()) tables = LuckySpinTables::Load();
    // A new day gives back the free spins and the starting price on both wheels, and drops any
    // cooldown.
    if (MyUtils::IsNewDay(dayName)) {
        MyUtils::SetCurrentDay(dayName);
        for (const Side& side : wheels) {
            for (const std::string& key :
                 {FreeKey(side.suffix), PaidKey(side.suffix), CooldownKey(side.suffix)})
                Prefs::SetInt(key, 0);
            Prefs::Delete(StampKey(side.suffix));
        }
    }
    for (int wheel = 0; wheel < 2; ++wheel) {
        const std::string& suffix = wheels[wheel].suffix;
        // The cooldown goes on while the popup is closed: 600 seconds saved and 250 away leave
        // 350. The result is stored because LoadButton reads it from the preferences.
        const double since = MyUtils::GetTimeFromNow(StampKey(suffix)).TotalSeconds();
        const int left = static_cast<int>(Prefs::GetInt(CooldownKey(suffix)) - since);
        Prefs::SetInt(CooldownKey(suffix), std::max(left, 0));
        LoadButton(wheel);
    }
}

void LuckySpin::OnDisable() {
    // A spin cut short by leaving still pays what it drew.
    if (isSpining && drawn) GiftControl::SaveGift(*drawn);
    // Must follow the payment above, since Release clears drawn. After a finished spin isSpining
    // is already false, so the gift isn't saved here a second time.
    if (isSpining) Release();
    for (int wheel = 0; wheel < 2; ++wheel) {
        const std::string& suffix = wheels[wheel].suffix;
        CancelTimer("CountTimer" + suffix);
        // The remaining seconds and the moment of closing belong together; OnEnable subtracts the
        // time passed since that moment.
        Prefs::SetInt(CooldownKey(suffix), static_cast<int>(std::max(wheels[wheel].timer, 0.0f)));
        MyUtils::SetTimeNow(StampKey(suffix));
    }
    PopupBase::OnDisable();
}

// Picks one of three states from the free spins used and the cooldown left. With two cooldowns in
// the list, 0 used offers the first spin without a video, 1 used offers a video spin once its
// cooldown is over, and 2 used turns the button off until the next day.
void LuckySpin::LoadButton(int wheel) {
    Side& side = wheels[wheel];
    const std::vector<int>& cooldowns =
        wheel == 0 ? tables.timeLuckyNormal : tables.timeLuckySpecial;
    const int used = Prefs::GetInt(FreeKey(side.suffix));
    const int cooldown = Prefs::GetInt(CooldownKey(side.suffix));
    Node& video = *side.btnFree->node().Find("Video");
    Text& clock = *side.btnFree->node().Find("Cooldown")->Get<Text>();
    Node& first = *side.btnFree->node().Find("First");
    // Only a running countdown holds seconds, so that closing never saves one that has ended.
    if (used == 0 || cooldown <= 0 || used >= std::ssize(cooldowns)) {
        side.timer = 0;
        CancelTimer("CountTimer" + side.suffix);
    }
    // Tested before the countdown, because the last free spin stores a cooldown too, and there is
    // no spin left to wait for.
    if (used >= std::ssize(cooldowns)) {
        video.SetActive(true);
        first.SetActive(false);
        clock.SetText("");
        Extension::HideButton(*side.btnFree, false, 0.5f);
    } else if (used > 0 && cooldown > 0) {
        Extension::HideButton(*side.btnFree, false, 0.5f);
        video.SetActive(false);
        first.SetActive(false);
        side.timer = static_cast<float>(cooldown);
        // LoadButton can run while a countdown is on; a second timer beside the old one would take
        // off the seconds twice as fast.
        CancelTimer("CountTimer" + side.suffix);
        Every("CountTimer" + side.suffix, 0, 1, [this, wheel] { CountTimer(wheel); });
    } else {
        Extension::HideButton(*side.btnFree, true, 0.5f);
        clock.SetText("");
        first.SetActive(used == 0);
        video.SetActive(used > 0);
    }
    ShowPrice(wheel);
}

// Touches only the price label, so a purchase can update it without restarting the countdown as
// LoadButton would.
void LuckySpin::ShowPrice(int wheel) {
    const Side& side = wheels[wheel];
    const int cost = wheel == 0 ? tables.costNormal : tables.costSpecial;
    const int step = wheel == 0 ? tables.stepCostNormal : tables.stepCostSpecial;
    side.btnCoin->node().Find("Price")->Get<Text>()->SetText(
        std::to_string(Wheel::Price(cost, step, Prefs::GetInt(PaidKey(side.suffix)))));
}

void LuckySpin::CountTimer(int wheel) {
    Side& side = wheels[wheel];
    // The text is set before the subtraction: a timer of 3 shows 3, 2 and 1, and the fourth call
    // ends the countdown.
    if (side.timer > 0) {
        side.btnFree->node()
            .Find("Cooldown")
            ->Get<Text>()
            ->SetText(MyUtils::CountDownTimer(side.timer));
        side.timer -= 1;
        return;
    }
    // Has to be zero before LoadButton reads it, or the old value would start the same countdown
    // again.
    Prefs::SetInt(CooldownKey(side.suffix), 0);
    CancelTimer("CountTimer" + side.suffix);
    LoadButton(wheel);
}

void LuckySpin::OnClickFree(int index) {
    if (isSpining) return;
    // The index packs two choices: 0 and 1 are the first wheel, 2 and 3 the second, and even means
    // free. So 3 is a paid spin on the second wheel.
    const int wheel = index < 2 ? 0 : 1;
    const bool isFree = index % 2 == 0;
    // The day's first free spin on a wheel needs no video, nor does a paid one.
    const bool needsVideo = isFree && Prefs::GetInt(FreeKey(wheels[wheel].suffix)) > 0;
    // With no video to show, nothing starts, so nothing waits for an answer that never comes.
    if (needsVideo && !API::IsRewardLoaded()) return;
    *QuitGame::isLock = true;
    // Set before the video starts, so that presses made while it plays are ignored. Each way out
    // from here has to reach Release, or the popup stays locked.
    isSpining = true;
    SoundManager::PlayClip(TypeClip::click);
    if (!needsVideo) return CallBackVideo(index);
    // An unwatched video ends the attempt with no counter changed.
    API::ShowReward({*this, [this, index](bool watched) {
                         if (watched) return CallBackVideo(index);
                         Release();
                     }});
}

// Ends a spin in one place: presses are accepted again, the pending prize is forgotten and the
// quit lock is lifted. Whoever still needs the prize must copy or save it first.
void LuckySpin::Release() {
    isSpining = false;
    drawn.reset();
    *QuitGame::isLock = false;
}

void LuckySpin::CallBackVideo(int index) {
    const int wheel = index < 2 ? 0 : 1;
    Side& side = wheels[wheel];
    if (index % 2 == 0) {
        const std::vector<int>& cooldowns =
            wheel == 0 ? tables.timeLuckyNormal : tables.timeLuckySpecial;
        const int used = Prefs::GetInt(FreeKey(side.suffix));
        // The count is also the index into the cooldowns, so it has to be below their number.
        if (used >= std::ssize(cooldowns)) return Release();
        // The table holds minutes. With cooldowns of 5 and 10 and one spin used, 600 seconds are
        // stored and the count becomes 2. Both values are written before LoadButton, which starts
        // the countdown from them.
        Prefs::SetInt(CooldownKey(side.suffix), cooldowns[used] * 60);
        Prefs::SetInt(FreeKey(side.suffix), used + 1);
        LoadButton(wheel);
    } else {
        const Currency currency = wheel == 0 ? Currency::coin : Currency::gem;
        const int cost = wheel == 0 ? tables.costNormal : tables.costSpecial;
        const int step = wheel == 0 ? tables.stepCostNormal : tables.stepCostSpecial;
        const int paid = Prefs::GetInt(PaidKey(side.suffix));
        // The price is taken as a negative change. If the wallet refuses, the spin is released
        // before the purchase count rises, so the price stays the same.
        if (!Wallet::Change(currency, -Wheel::Price(cost, step, paid))) {
            CanvasMenu::LogMessage(Tr(wheel == 0 ? "Not enough coin" : "Not enough gem"));
            return Release();
        }
        Prefs::SetInt(PaidKey(side.suffix), paid + 1);
        // A countdown that is running goes on from where it is.
        ShowPrice(wheel);
    }

    result = Wheel::Draw(tables.listDatas, Random::Range(1, 101));
    spinningWheel = wheel;
    // The prize is settled before the disc moves; the animation only shows it. Leaving midway can
    // therefore still pay it from OnDisable.
    drawn = Wheel::CodeFor(Slots(wheel).at(result), side.items.at(result));
    Run(Rotate(wheel, LuckySpinTables::slotDegrees * static_cast<float>(result)));
}

Routine LuckySpin::Rotate(int wheel, float angle) {
    Node& disc = *wheels[wheel].disc;
    for (int turn = 0; turn < maxSpin; ++turn) {
        // Each full turn takes a tenth of a second longer than the one before, so the disc slows
        // in steps.
        const float seconds = timeSpin + 0.1f * static_cast<float>(turn);
        Tween::Rotate(disc, disc.angle + 360, seconds).Easing(Ease::linear);
        co_await Seconds(seconds);
    }
    // Brings the angle into the range from 0 up to 360, also from below zero: 1125 becomes 45 and
    // -90 becomes 270.
    const float current = std::fmod(std::fmod(std::round(disc.angle), 360.0f) + 360.0f, 360.0f);
    // The disc goes on in the same direction: from 270 to a target of 90 it turns 180 more.
    // Already at the target, it makes one whole turn.
    const float turnLeft = current < angle ? angle - current : angle + 360 - current;
    Tween::Rotate(disc, disc.angle + turnLeft, 2).Easing(Ease::linear);
    // Slightly longer than the two-second move, so that the tween has ended before the angle is
    // rounded.
    co_await Seconds(2.2f);
    disc.angle = std::round(disc.angle);
    CallBackSpin();
}

void LuckySpin::CallBackSpin() {
    // A copy, because Release resets drawn.
    const GiftCodeInfor code = *drawn;
    Release();
    const GiftCells cells = GiftControl::GetGift(code);
    // The callback holds its own code and cells and a reference to the wheel that it tests, so the
    // gift is saved even if the popup is gone by then; only the strip is skipped.
    CanvasMenu::Screen<ResultPopup>().Init(cells, [spin = Ref<LuckySpin>(this), code, cells] {
        GiftControl::SaveGift(code);
        if (spin) spin->AddToStrip(cells);
    });
}

void LuckySpin::AddToStrip(const GiftCells& cells) {
    // Only the first cell of a gift goes on the strip, and an empty one is passed over.
    if (cells.empty() || !cells.front()) return;
    const ItemGiftCodeData& gift = *cells.front();
    // Prizes count as the same when their icons have the same name. Winning 50 and then 30 with
    // one icon leaves a single cell of 80, flagged as summed.
    const auto same = std::ranges::find_if(
        won, [&gift](const auto& cell) { return cell && cell->icon.Name() == gift.icon.Name(); });
    if (same != won.end()) {
        (*same)->value += gift.value;
        summed[static_cast<size_t>(same - won.begin())] = true;
    } else {
        won.push_back(gift);
        summed.push_back(false);
    }
    parentResult->Show(won, summed);
}

void ContentSpin::Operations(OperationVisitor& operation) {
    operation("OnClickSpin", [](int i) {
        SoundManager::PlayClip(TypeClip::click);
        API::HideBanner();
        // The operation's number is passed on as the wheel to open.
        CanvasMenu::Screen<LuckySpin>().ShowWheel(i);
    });
}

}  // namespace korvel
