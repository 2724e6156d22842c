/*
 * Draws the skills of the hero selected in Loadout and sells level-ups for coins. LoadData fills
 * the grid and hands over to OnClickSkill, which draws one skill in detail and leaves its index
 * and price in currentSkill and cost. OnClickUpgade works from those two fields, so a skill has to
 * be drawn before it can be bought, and it ends by drawing the same skill again.
 */
#include "game/economy/roster/EquipSkill.h"

#include "engine/base/Numbers.h"
#include "engine/scene/SceneCall.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/DataControl.h"
#include "game/core/sound/SoundManager.h"
#include "game/core/toolbox/Buttons.h"
#include "game/economy/bag/Loadout.h"
#include "game/economy/roster/SkillDescription.h"
#include "game/menu/CanvasMenu.h"

namespace korvel {
namespace {

constexpr float maxedAlpha = 0.5f;

}  // namespace

void EquipSkill::Fields(FieldVisitor& field) {
    field("gridSkill", gridSkill);
    field("imgSkill", imgSkill);
    field("txtNameSkill", txtNameSkill);
    field("txtDescript", txtDescript);
    field("txtCooldown", txtCooldown);
    field("txtLevel", txtLevel);
    field("btnUpgrade", btnUpgrade);
    field("txtLevelSkill", txtLevelSkill);
    field("txtCoin", txtCoin);
    field("txtMax", txtMax);
}

void EquipSkill::Operations(OperationVisitor& operation) {
    operation("OnClickSkill", [this](int index) { OnClickSkill(index, true); });
    operation("OnClickUpgade", [this] { OnClickUpgade(); });
}

HeroInfo& EquipSkill::Hero() const {
    return Loadout::SelectedHero();
}

void EquipSkill::OnEnable() {
    LoadData(false);
}

void EquipSkill::LoadData(bool sound) {
    const HeroInfo& hero = Hero();
    // The cells are reused from hero to hero, so each is switched both ways: with 4 skills and 6
    // cells, cells 4 and 5 are turned off.
    for (size_t k = 0; k < gridSkill.size(); ++k) {
        Node& cell = gridSkill[k]->node();
        const bool shown = k < hero.dataSkill.listSkill.size();
        cell.SetActive(shown);
        if (!shown) continue;
        const Skill& skill = hero.dataSkill.listSkill[k];
        if (Node* icon = cell.Find("Icon")) icon->Get<Image>()->image = skill.icon;
        if (Node* name = cell.Find("Name")) name->Get<Text>()->SetTerm(skill.mName);
    }
    OnClickSkill(0, sound);
}

void EquipSkill::OnClickSkill(int index, bool sound) {
    if (sound) SoundManager::PlayClip(TypeClip::click);
    const HeroInfo& hero = Hero();
    // An index outside the list is pulled to its nearest end. This needs a hero with at least one
    // skill.
    currentSkill = std::clamp(index, 0, static_cast<int>(hero.dataSkill.listSkill.size()) - 1);
    for (size_t k = 0; k < gridSkill.size(); ++k) {
        if (Node* mark = gridSkill[k]->node().Find("Selection"))
            mark->SetActive(static_cast<int>(k) == currentSkill);
    }
    const Skill& skill = hero.dataSkill.listSkill.at(static_cast<size_t>(currentSkill));
    imgSkill->image = skill.icon;
    txtNameSkill->SetTerm(skill.mName);
    const std::string seconds = Numbers::General(skill.timeCoolDown);
    txtCooldown->SetTerm("skill.cooldown", {{"N", Highlight(seconds + "s")}});
    txtLevel->SetTerm("skill.opensAt", {{"N", Highlight(std::to_string(skill.levelUnlock))}});
    const bool locked = hero.heroInfo2.currentLevel < skill.levelUnlock;
    btnUpgrade->node().SetActive(!locked);
    txtLevel->node().SetActive(locked);

    const int lv = hero.dataSkill.GetLevelSkill(currentSkill);
    txtLevelSkill->SetTerm("skill.level", {{"N", Highlight(std::to_string(lv + 1))}});
    const bool maxed = hero.dataSkill.IsMaxLevel(currentSkill);
    if (!maxed) {
        // Saved levels count from 0: lv 2 reads as level 3, and entry 3 of dataLevel prices the
        // next step. At the maximum the lookup is skipped and cost keeps its earlier value, which
        // OnClickUpgade does not get as far as using.
        cost = skill.dataLevel.at(static_cast<size_t>(lv + 1)).coin;
        txtCoin->SetPlainText(Numbers::F0(cost > 0 ? cost : fallbackPrice));
    }
    txtMax->SetActive(maxed);
    txtCoin->node().SetActive(!maxed);
    Extension::HideButton(*btnUpgrade, !maxed, maxedAlpha);

    SkillDescription description = SkillDescription::Of(hero, currentSkill);
    txtDescript->SetTerm(description.term, std::move(description.parameters));
}

void EquipSkill::OnClickUpgade() {
    const HeroInfo& hero = Hero();
    if (hero.dataSkill.IsMaxLevel(currentSkill)) return;
    if (hero.heroInfo2.currentLevel < hero.dataSkill.listSkill.at(currentSkill).levelUnlock) return;
    // Charges what the label showed, since OnClickSkill prints the fallback price without storing
    // it in cost.
    if (cost <= 0) cost = fallbackPrice;
    // Paying comes after the other checks, so a maxed or locked skill takes no coins.
    if (!CanvasMenu::Pay(Currency::coin, cost)) return;
    SoundManager::PlayClip(TypeClip::upgradeSuccess);
    hero.dataSkill.SetLevelSkill(currentSkill);
    // Shows the new level, price and damage. The click sound is left out because the success clip
    // has just been started.
    OnClickSkill(currentSkill, false);
}

REGISTER_COMPONENT(EquipSkill);

}  // namespace korvel
