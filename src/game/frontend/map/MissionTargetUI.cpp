/*
 * Fills the popup shown before a battle and starts the battle from it. Enabling it redraws two
 * independent halves: the selected hero with its worn items and ticked boosters, and the rewards
 * of the stage and level that MapControl holds. The texts and cells are snapshots, so a change to
 * the loadout or the boosters while the popup is up needs another call to the matching load
 * method. Play looks for room in the bag unless the mode is Servival, and then loads the gameplay
 * scene.
 */
#include "game/frontend/map/MissionTargetUI.h"

#include <algorithm>

#include "engine/io/Prefs.h"
#include "engine/scene/SceneCall.h"
#include "engine/ui/Text.h"
#include "game/battle/hero/Boosters.h"
#include "game/battle/hero/HeroStats.h"
#include "game/core/Config.h"
#include "game/core/DataControl.h"
#include "game/core/items/DataItem2.h"
#include "game/core/progress/MapControl.h"
#include "game/economy/bag/Bag.h"
#include "game/economy/bag/DialogSlot.h"
#include "game/economy/bag/Loadout.h"
#include "game/menu/CanvasMenu.h"
#include "game/menu/widgets/HeroFigure.h"
#include "game/menu/widgets/ItemCell.h"

namespace korvel {
namespace {

// Amounts and flags are matched by index. With tiers of 100, 200 and 300 and only the first one
// paid, 500 is left to win.
int SumUnpaid(const std::array<int, 3>& tiers, const std::array<bool, 3>& isPaid) {
    int sum = 0;
    for (size_t i = 0; i < tiers.size(); ++i) sum += isPaid[i] ? 0 : tiers[i];
    return sum;
}

// Expects a value already in percent, not a fraction: 12.34 gives "12.3%" and 130 gives "100.0%".
// Only the text is capped, not the stat.
std::string Percent(float value) {
    return fmt::format("{:.1f}%", std::min(value, 100.0f));
}

}  // namespace

void MissionTargetUI::Fields(FieldVisitor& field) {
    PopupBase::Fields(field);
    field("txtLevel", txtLevel);
    field("txtRewardCoin", txtRewardCoin);
    field("txtRewardGem", txtRewardGem);
    field("txtRewardStone", txtRewardStone);
    field("txtNameHero", txtNameHero);
    field("txtDamage", txtDamage);
    field("txtHp", txtHp);
    field("txtCrit", txtCrit);
    field("txtRate", txtRate);
    field("figure", figure);
    field("listSkill", listSkill);
    field("slotInfo", slotInfo);
}

void MissionTargetUI::Operations(OperationVisitor& operation) {
    operation("OnClickPlay", [this] { OnClickPlay(); });
    // Offered by name so that the boosters can be redrawn without the hero and the equipment.
    operation("LoadDataSkill", [this] { LoadDataSkill(); });
}

void MissionTargetUI::OnEnable() {
    PopupBase::OnEnable();
    LoadDataHero();
    LoadDataReward();
}

void MissionTargetUI::LoadDataHero() {
    HeroInfo& hero = Loadout::SelectedHero();
    LoadDataEquipted(hero);
    ShowHero(hero);
    LoadDataSkill();
}

void MissionTargetUI::ShowHero(const HeroInfo& hero) {
    // Summed once for two uses: the item stats go into the totals, and the weapon decides the
    // look.
    const Equipment equipment = SumEquipment(hero.heroInfo2, DataItem2::Load(), *DataControl::Ins);
    const HeroStats stats = TotalStats(hero, hero.heroInfo2.currentLevel, equipment.stats);
    // Only a legendary weapon dresses the hero here; any other leaves the hero's own look.
    const ItemInfo* weapon = equipment.weapon;
    const bool dresses = weapon && weapon->typeItemDetail == TypeItemDetail::Legendary;
    figure->Show(hero.heroType, dresses ? static_cast<int>(weapon->skin) : 0);
    txtNameHero->SetText(hero.nameHero);
    // Rounds to the nearest whole number, so 149.6 reads 150 where a plain cast would give 149.
    txtDamage->SetText(std::to_string(std::lround(stats.attack)));
    txtHp->SetText(std::to_string(std::lround(stats.hp)));
    txtCrit->SetText(Percent(stats.critHit));
    txtRate->SetText(Percent(stats.critRate));
}

void MissionTargetUI::LoadDataEquipted(HeroInfo& hero) {
    // The position in slotInfo is also the slot number asked of Loadout, so the order set in the
    // scene matters.
    for (int slot = 0; slot < std::ssize(slotInfo); ++slot) {
        const std::optional<DataItemInfo2> entry = Loadout::Worn(hero, slot);
        entry ? slotInfo[slot]->ShowEntry(*entry) : slotInfo[slot]->ShowEmpty();
    }
}

void MissionTargetUI::LoadDataSkill() {
    // Every cell is cleared first, or a booster unticked since the last redraw would leave its
    // icon behind.
    for (const Ref<ItemCell>& cell : listSkill) cell->ShowEmpty();
    auto freeCell = listSkill.begin();
    for (const DataSkillInfo& booster : DataControl::Ins->dataItem.listSkillItem) {
        const bool isTicked = Prefs::GetInt(Boosters::TickKey(booster.id)) == Boosters::ticked;
        // Packs the ticked boosters without gaps: if the first and third are ticked, they take
        // cells 0 and 1. Once the cells run out, further ticked boosters are not drawn.
        if (isTicked && freeCell != listSkill.end()) (*freeCell++)->ShowReward(booster.icon);
    }
}

void MissionTargetUI::LoadDataReward() {
    const int stage = MapControl::Ins->stage;
    const int level = MapControl::Ins->Level();
    // Both numbers count from zero inside the game, so stage 0 with level 4 reads as level 5 of
    // stage 1.
    txtLevel->SetTerm("Level {[L]} - Stage {[S]}",
                      {{"L", std::to_string(level + 1)}, {"S", std::to_string(stage + 1)}});

    const DataItemDropInfo* drop = DataControl::Ins->GetDataItemDrop().Find(stage, level);
    const DataLevel* record = MapControl::Ins->dataMap.FindLevel(stage, level);
    // Either lookup can give null, so both are tested before the amounts below read through them.
    if (!drop || !record) return;
    txtRewardCoin->SetText(std::to_string(SumUnpaid(drop->coin, record->isRewardCoins)));
    // Gems come as one amount with one flag, unlike the three parts of coins and stones.
    txtRewardGem->SetText(std::to_string(record->isReward ? 0 : drop->gem));
    txtRewardStone->SetText(std::to_string(SumUnpaid(drop->stone, record->isRewardStone)));
}

void MissionTargetUI::OnClickPlay() {
    MapControl& choice = *MapControl::Ins;
    if (choice.modeGame != ModeGame::Servival) {
        choice.countSlot = Bag::CountFreeSlots();
        if (Bag::IsFullSlot()) {
            CanvasMenu::Screen<DialogSlot>().Open(true);
            // Leaves before Hide, so the popup is still there when the player is done with the
            // dialog.
            return;
        }
        choice.SetMapCurrent(choice.stage, choice.Level());
    }
    CanvasMenu::LoadScene(Config::SCENE_GAMEPLAY);
    Hide();
}

REGISTER_COMPONENT(MissionTargetUI);

}  // namespace korvel
