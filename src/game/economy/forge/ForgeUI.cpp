/*
 * Stakes coins and stones on a chance to add one star to the entry given to Open. OnForge takes
 * the payment and starts PlayRoll, which shows the process, has Settle decide, shows the outcome
 * and ends the roll. The field roll drives this: it goes from none to undecided on payment, to won
 * or lost in Settle, and back to none in EndRoll. Any value but none blocks a second attempt and
 * the Close operation. Going to the background or disabling the popup settles a paid attempt
 * early.
 */
#include "game/economy/forge/ForgeUI.h"

#include "engine/base/Lists.h"
#include "engine/base/Numbers.h"
#include "engine/base/Random.h"
#include "engine/ui/Text.h"
#include "game/core/Config.h"
#include "game/core/sound/SoundManager.h"
#include "game/core/toolbox/Buttons.h"
#include "game/economy/bag/Bag.h"
#include "game/economy/bag/EquipStatic.h"
#include "game/economy/bag/ItemCard.h"
#include "game/economy/bag/ItemStats.h"
#include "game/economy/bag/StatTable.h"
#include "game/economy/forge/ForgeRules.h"
#include "game/menu/CanvasMenu.h"
#include "game/menu/popups/QuitGame.h"
#include "game/menu/widgets/ItemCell.h"

namespace korvel {
namespace {

constexpr float rollSeconds = 3;
constexpr float resultSeconds = 1;
constexpr float disabledAlpha = 0.5f;

/// The bonus that only one kind of equipment has.
struct Special {
    const char* term;
    // Points to the member of EpWeaponData that lists this bonus by star, so that ShowSpecial can
    // read it from whichever row it is given.
    std::vector<int> EpWeaponData::*values;
};

/// By the bag's tab.
constexpr std::array<Special, 3> specials = {{{"ForgeArmor", &EpWeaponData::forgeCooldown},
                                              {"ForgeSkin", &EpWeaponData::forgeDecreaseDmg},
                                              {"ForgeCrytal", &EpWeaponData::forgeAddExp}}};

}  // namespace

void ForgeUI::Fields(FieldVisitor& field) {
    PopupBase::Fields(field);
    field("card", card);
    field("stats", stats);
    field("starsCurrent", starsCurrent);
    field("starsRate", starsRate);
    field("txtStone", txtStone);
    field("txtCoin", txtCoin);
    field("txtRate", txtRate);
    field("txtSpecial", txtSpecial);
    field("btnForge", btnForge);
    field("nextAttempt", nextAttempt);
    field("txtMax", txtMax);
    field("result", result);
    field("workpiece", workpiece);
    field("process", process);
    field("txtSuccess", txtSuccess);
    field("txtFail", txtFail);
    field("txtRefund", txtRefund);
}

void ForgeUI::Operations(OperationVisitor& operation) {
    operation("OnForge", [this] { OnForge(); });
    operation("Close", [this] {
        if (roll == Roll::none) Hide();
    });
}

void ForgeUI::Open(const DataItemInfo2& equipment) {
    entry = equipment;
    Init();
    Show();
}

void ForgeUI::OnDisable() {
    // A popup disabled in mid-roll still saves the star or the refund; EndRoll then stops the
    // sound and releases the lock on quitting.
    Settle();
    if (roll != Roll::none) EndRoll();
    PopupBase::OnDisable();
}

void ForgeUI::OnBackground(bool away) {
    // The game may never come back, and the attempt has been paid for.
    if (away) Settle();
}

void ForgeUI::Init() {
    const EpWeaponData& row = ItemStats::ForgeRow(entry);
    // The price and odds of the step from the present star; CanPay, OnForge, Settle and ShowResult
    // all use this copy until the next Init.
    attempt = row.AttemptFrom(entry.star);
    card->Show(entry);
    workpiece->ShowEntry(entry);
    ShowStars(*starsCurrent, entry.star);
    ShowStars(*starsRate, entry.star + 1);

    const HeroStats current = ItemStats::WithStars(entry, entry.star);
    stats->Show(current, StatTable::Crit::bare);
    // A critical gain that would fall reads differently from the others.
    if (!IsMax())
        stats->ShowGains(current, ItemStats::WithStars(entry, entry.star + 1),
                         {"+0", "+0", "0", "+0"});
    ShowSpecial(row);
    txtRate->SetParameter("N", Config::ColorYellow + std::to_string(attempt.ratioSuccess) + " %" +
                                   Config::ColorClose);

    txtCoin->SetText(Numbers::N0(attempt.coin));
    txtStone->SetText(Numbers::N0(attempt.stone));
    Extension::HideButton(*btnForge, CanPay(), disabledAlpha);
    for (const Ref<Node>& part : nextAttempt) part->SetActive(!IsMax());
    txtMax->SetActive(IsMax());
}

void ForgeUI::ShowSpecial(const EpWeaponData& row) {
    const Special& special = specials.at(Bag::TabOf(entry.typeItem));
    const std::vector<int>& values = row.*special.values;
    const std::string bonus = std::to_string(AtClamped(values, entry.star)) + "%";
    txtSpecial->SetText(values.empty() ? "" : Tr(special.term, {{"N", bonus}}));
}

void ForgeUI::ShowStars(const Node& row, int shown) {
    for (int i = 0; i < row.ChildCount(); ++i) row.Child(i).SetActive(i < shown);
}

bool ForgeUI::CanPay() const {
    return Wallet::ChechBuyCoin(attempt.coin) && Wallet::CheckBuyStone(attempt.stone);
}

void ForgeUI::OnForge() {
    if (roll != Roll::none || !IsShown() || IsMax() || !CanPay()) return;
    // Marked before PlayRoll starts, so that a Settle from OnBackground or OnDisable finds the
    // attempt open.
    roll = Roll::undecided;
    Wallet::SaveDataStone(-attempt.stone);
    Wallet::SaveDataCoin(-attempt.coin);
    Run(PlayRoll());
}

Routine ForgeUI::PlayRoll() {
    *QuitGame::isLock = true;
    SoundManager::PlayClip(TypeClip::forge, 1, true);
    process->SetActive(true);
    txtSuccess->SetActive(false);
    txtFail->SetActive(false);
    result->SetActive(true);
    co_await Seconds(rollSeconds);

    // Does nothing if the game went to the background during the wait: the roll is decided by
    // then, and only its result remains to be shown.
    Settle();
    ShowResult();
    co_await Seconds(resultSeconds);
    EndRoll();
}

void ForgeUI::Settle() {
    // Only the first call after a payment passes here, which keeps a star or a refund from being
    // given twice.
    if (roll != Roll::undecided) return;
    const int rolled = Random::Range(0, ForgeRules::highestRoll + 1);
    roll = ForgeRules::Succeeds(rolled, attempt.ratioSuccess) ? Roll::won : Roll::lost;
    if (roll == Roll::won) {
        Bag::UpdateForge(entry.id, entry.id2);
    } else {
        // For 12 stones paid, (12 + 4) / 5 gives 3 back; for 60 the result stops at 10, and for a
        // single stone it is 0.
        Wallet::SaveDataStone(ForgeRules::GetStone(attempt.stone));
    }
}

void ForgeUI::ShowResult() {
    const bool won = roll == Roll::won;
    SoundManager::StopClip(TypeClip::forge);
    SoundManager::PlayClip(won ? TypeClip::forgeSuccess : TypeClip::forgeFail);
    if (won) SoundManager::PlayClip(TypeClip::upgradeSuccess);
    process->SetActive(false);
    txtSuccess->SetActive(won);
    txtFail->SetActive(!won);
    // Read before the Init below, which replaces attempt with the one for the new star.
    txtRefund->SetParameter("N", std::to_string(ForgeRules::GetStone(attempt.stone)));

    // Takes the new star from the bag; if the entry is no longer there, the old copy stays on
    // display.
    entry = Bag::Find(entry.id, entry.id2).value_or(entry);
    Init();
    CanvasMenu::Screen<EquipStatic>().LoadData();
}

void ForgeUI::EndRoll() {
    SoundManager::StopClip(TypeClip::forge);
    result->SetActive(false);
    *QuitGame::isLock = false;
    roll = Roll::none;
}

REGISTER_COMPONENT(ForgeUI);

}  // namespace korvel
