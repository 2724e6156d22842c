/*
 * Shows the selected hero with its level, experience bar and total stats, and pays experience into
 * it. LoadDataHero redraws everything from the hero's record and sets progress, the place where
 * the bar has to end. SaveExp changes the record, starts the bar's animation and then calls
 * LoadDataHero, which leaves a moving bar alone. The shared filling tween is how the two agree on
 * who sets the bar.
 */
#include "game/economy/roster/EquipUI.h"

#include <algorithm>
#include <utility>

#include "engine/base/Numbers.h"
#include "engine/scene/SceneCall.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/DataControl.h"
#include "game/core/services/EventDispatcher.h"
#include "game/economy/bag/EquipStatic.h"
#include "game/economy/bag/Loadout.h"
#include "game/economy/bag/StatTable.h"
#include "game/menu/widgets/HeroFigure.h"

namespace korvel {
namespace {

constexpr float slideDistance = 415;
constexpr float slideSeconds = 0.2f;
constexpr float fillSeconds = 0.6f;
constexpr float refillSeconds = 0.3f;

}  // namespace

void EquipUI::Fields(FieldVisitor& field) {
    PopupBase::Fields(field);
    field("equipStatic", equipStatic);
    field("tabInfo", tabInfo);
    field("tabContent", tabContent);
    field("figure", figure);
    field("stats", stats);
    field("txtNameHero", txtNameHero);
    field("txtLevel", txtLevel);
    field("txtExp", txtExp);
    field("imgExp", imgExp);
}

void EquipUI::Operations(OperationVisitor& operation) {
    operation("ShowEquipment", [this](int tab) { ShowEquipment(tab); });
    operation("OnClickTab", [this](int tab) { OnClickTab(tab); });
}

void EquipUI::OnClickTab(int temp) {
    for (size_t i = 0; i < tabInfo.size(); ++i) {
        const bool shown = static_cast<int>(i) == temp;
        tabInfo[i]->SetOn(shown);
        // There may be fewer pages than toggles, hence the check.
        if (i < tabContent.size()) tabContent[i]->SetActive(shown);
    }
}

void EquipUI::OnDisable() {
    PopupBase::OnDisable();
    OnClickTab(0);
}

void EquipUI::ShowEquipment(int tab) {
    Show();
    OnClickTab(0);
    // The argument picks a tab inside the bag, while the screen's own tabs go to 0 so that the
    // equipment page is in view.
    equipStatic->OnClickTab(tab);
}

void EquipUI::LoadDataHero() {
    const DataControl& data = *DataControl::Ins;
    const HeroInfo& hero = Loadout::SelectedHero();
    const HeroInfo2& record = hero.heroInfo2;
    // The exchange stores the new hero before SlideIn runs, because ChangeSkin draws shownHero.
    if (std::exchange(shownHero, hero.heroType) != hero.heroType) SlideIn();
    txtNameHero->SetText(hero.nameHero);

    const float nextExp = data.GetNextExp(record.currentLevel);
    txtLevel->SetTerm("Level {[N]}", {{"N", std::to_string(record.currentLevel + 1)}});
    txtExp->SetText(Numbers::General(record.exp) + "/" + Numbers::General(nextExp));
    // Capped because a hero who reaches the last level keeps the surplus, which can exceed
    // nextExp.
    progress = std::min(record.exp / nextExp, 1.0f);
    if (!filling.IsRunning()) imgExp->fill = progress;

    const Equipment worn = SumEquipment(record, DataItem2::Load(), data);
    stats->Show(TotalStats(hero, record.currentLevel, worn.stats));
}

void EquipUI::SlideIn() {
    ChangeSkin(0);
    // Ends the previous hero's bar animation, so that LoadDataHero sets the bar directly for the
    // new one.
    filling.Kill();
    Node& standing = figure->node();
    Tween::Kill(standing);
    standing.position.x = -slideDistance;
    Tween::LocalMoveX(standing, 0, slideSeconds).Easing(Ease::linear).Unscaled();
}

void EquipUI::ChangeSkin(int index) {
    figure->Show(shownHero, index);
}

bool EquipUI::SaveExp(float gain) {
    const DataControl& data = *DataControl::Ins;
    const int lastLevel = static_cast<int>(data.listNextExp.size());
    HeroInfo& hero = Loadout::SelectedHero();
    int level = hero.heroInfo2.currentLevel;
    float exp = hero.heroInfo2.exp + gain;
    // Measured against the level before any gain, so 1 or more means that at least one level is
    // paid for or, at the last level, that the gain is refused with nothing saved.
    const float target = exp / data.GetNextExp(level);
    if (level >= lastLevel && target >= 1) return false;

    while (level < lastLevel && exp >= data.GetNextExp(level)) {
        // One gain can pay for several levels. With steps of 100 and 150, 280 experience leaves
        // 180, then 30, two levels up, and posts the quest event twice.
        exp -= data.GetNextExp(level++);
        EventDispatcher::PostEvent(EventID::Quest, TypeQuest::morePower1);
    }
    hero.SaveDataHero(level, exp);
    // Started before LoadDataHero, which would otherwise put the bar straight at its new place.
    FillBar(std::min(target, 1.0f), fillSeconds);
    LoadDataHero();
    return true;
}

/// A bar that has run full starts again from empty.
void EquipUI::FillBar(float target, float seconds) {
    filling.Kill();
    filling = Tween::Value(*this, imgExp->fill, target, seconds,
                           [this](float fill) { imgExp->fill = fill; });
    filling.Unscaled().OnComplete([this, target] {
        // A second run is needed only after a level-up: the bar fills to 1, drops to 0 and climbs
        // to progress. That run's target is below 1, so it ends here.
        if (target < 1 || progress >= 1) return;
        imgExp->fill = 0;
        FillBar(progress, refillSeconds);
    });
}

REGISTER_COMPONENT(EquipUI);

}  // namespace korvel
