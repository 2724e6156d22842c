/*
 * Sells one level at a time for the equipment given to Open. Open copies the entry, and Init draws
 * everything from that copy: level, stats, gains, price and whether the button works. A click
 * pays, raises the level in the bag, fetches the changed entry back and draws again, then makes
 * the bag's screen reload. During the menu tutorial the payment is skipped, and the popup closes
 * after the one upgrade.
 */
#include "game/economy/forge/EquipUpgrade.h"

#include "engine/animation/Tween.h"
#include "engine/base/Numbers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/Config.h"
#include "game/core/sound/SoundManager.h"
#include "game/economy/bag/Bag.h"
#include "game/economy/bag/EquipStatic.h"
#include "game/economy/bag/ItemCard.h"
#include "game/economy/bag/ItemStats.h"
#include "game/economy/bag/StatTable.h"
#include "game/menu/CanvasMenu.h"
#include "game/menu/Onboarding.h"

namespace korvel {
namespace {

/// No other upgrade is taken meanwhile, so that a double tap buys one level.
constexpr float celebrationSeconds = 0.35f;

bool IsTutorial() {
    return CurrentOnboarding() == Onboarding::menuTutorial;
}

}  // namespace

void EquipUpgrade::Fields(FieldVisitor& field) {
    PopupBase::Fields(field);
    field("card", card);
    field("stats", stats);
    field("txtLevel", txtLevel);
    field("txtCost", txtCost);
    field("btnUprade", btnUprade);
    field("txtMax", txtMax);
    field("effSuccess", effSuccess);
    field("introUpgrade", introUpgrade);
}

void EquipUpgrade::Operations(OperationVisitor& operation) {
    operation("OnClickBtnUpgrade", [this] { OnClickBtnUpgrade(); });
}

void EquipUpgrade::Open(const DataItemInfo2& equipment) {
    entry = equipment;
    Init();
    effSuccess->SetActive(false);
    // Init has just set interactable, so the hint stays hidden for an entry that is already at its
    // highest level.
    introUpgrade->SetActive(IsTutorial() && btnUprade->interactable);
    Show();
}

void EquipUpgrade::Init() {
    const int maxLevel = ItemStats::MaxLevel(entry);
    const bool canRise = entry.level < maxLevel;
    card->Show(entry);
    txtLevel->SetText("+" + std::to_string(entry.level));
    const HeroStats current = ItemStats::At(entry, entry.level);
    stats->Show(current, StatTable::Crit::percent);
    stats->ShowGains(current, ItemStats::At(entry, entry.level + 1));

    txtCost->SetText(IsTutorial()
                         ? Tr("Free")
                         : Config::ColorGold + Numbers::N0(ItemStats::GetCostUpgrade(entry)) +
                               Config::ColorClose);
    btnUprade->interactable = canRise;
    txtCost->node().Parent()->SetActive(canRise);
    txtMax->SetActive(!canRise);
}

void EquipUpgrade::OnClickBtnUpgrade() {
    // The punch that Celebrate starts on the card is the lock: taps are dropped until it ends,
    // celebrationSeconds later.
    if (Tween::IsRunning(card->node()) || !btnUprade->interactable) return;
    // Looked up before paying, so that no coins are taken for an entry that has left the bag.
    if (!Bag::Find(entry.id, entry.id2)) return;
    if (!IsTutorial() && !CanvasMenu::Pay(Currency::coin, ItemStats::GetCostUpgrade(entry))) return;
    Bag::UpdateDataItem(entry.id, entry.id2);
    // The copy is stale once the bag has raised the level; Init needs the new one for the next
    // price and gains.
    entry = *Bag::Find(entry.id, entry.id2);
    Init();
    Celebrate();

    EquipStatic& screen = CanvasMenu::Screen<EquipStatic>();
    screen.LoadData();
    if (!IsTutorial()) return;
    Hide();
    screen.ShowIntroClose();
}

void EquipUpgrade::Celebrate() {
    constexpr Vec2 punch{0.08f};
    effSuccess->Restart();
    Tween::PunchScale(card->node(), punch, celebrationSeconds, 3).Unscaled();
    SoundManager::PlayClip(TypeClip::upgradeSuccess);
}

REGISTER_COMPONENT(EquipUpgrade);

}  // namespace korvel
