/*
 * Serves the battle as its pad: `LoadSkill` dresses the buttons for one hero, and the cool-down
 * calls are passed on to the matching `ButtonCooldown`. The booster slots keep no list of what is
 * in use; a slot's active node is the record, which `ShowBooster` claims and `ClearBoosters`
 * frees. The auto-fight state likewise lives in the toggle alone.
 */
#include "game/frontend/battle/pad/InputControl.h"

#include <algorithm>

#include "engine/io/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/PadButton.h"
#include "engine/ui/Toggle.h"
#include "game/battle/hub/GameManager.h"
#include "game/core/Config.h"
#include "game/core/heroes/Skill.h"
#include "game/frontend/battle/pad/ButtonCooldown.h"

namespace korvel {

namespace {

/// The tutorial lends the hero all its skills.
bool IsUnlocked(const Skill& skill, int levelHero) {
    return levelHero >= skill.levelUnlock || IsTutorialBattle();
}

}  // namespace

REGISTER_COMPONENT(InputControl);

void InputControl::Fields(FieldVisitor& field) {
    field("btnSkills", btnSkills);
    field("btnDash", btnDash);
    field("btnMoveLeft", btnMoveLeft);
    field("btnMoveRight", btnMoveRight);
    field("imgAtk", imgAtk);
    field("imgJump", imgJump);
    field("imgSkill", imgSkill);
    field("btnAuto", btnAuto);
    field("iconLockSkill", iconLockSkill);
}

void InputControl::Start() {
    AutoFight(false);
    // The saved setting decides only whether the switch is seen; it has just been turned off, even
    // when the setting is 1.
    btnAuto->node().SetActive(!IsTutorialBattle() && Prefs::GetInt(Config::DATA_AUTO_FIGHT) == 1);
}

void InputControl::LoadSkill(int levelHero, const DataSkillInGame& actions) {
    btnMoveLeft->Reset();
    btnMoveRight->Reset();
    imgAtk->image = actions.iconAtk;
    imgJump->image = actions.iconJump;
    btnDash->InitButton(false, actions.iconDash);

    const std::vector<Skill>& skills = actions.listSkill;
    for (size_t i = 0; i < btnSkills.size(); ++i) {
        // The index is tested before the skill is read, so with four buttons and three skills the
        // fourth is locked and shows `iconLockSkill`.
        const bool unlocked = i < skills.size() && IsUnlocked(skills[i], levelHero);
        btnSkills[i]->InitButton(!unlocked, unlocked ? skills[i].icon : iconLockSkill);
    }
}

void InputControl::SetCoolDownSkill(int index, float time) {
    // An index outside the buttons is ignored.
    if (index >= 0 && index < std::ssize(btnSkills))
        btnSkills[static_cast<size_t>(index)]->StartCoolDown(time);
}

void InputControl::SetCoolDownDash(float time) {
    btnDash->StartCoolDown(time);
}

void InputControl::ClearBoosters() {
    for (const Ref<Image>& slot : imgSkill) slot->node().SetActive(false);
}

bool InputControl::ShowBooster(const Picture& icon) {
    const auto slot = std::ranges::find_if(
        imgSkill, [](const Ref<Image>& each) { return !each->node().IsActiveSelf(); });
    // With the slots all shown, nothing is replaced and the caller learns that the icon found no
    // place.
    if (slot == imgSkill.end()) return false;
    (*slot)->image = icon;
    (*slot)->node().SetActive(true);
    return true;
}

bool InputControl::IsAuto() const {
    return btnAuto->IsOn();
}

void InputControl::AutoFight(bool flag) {
    btnAuto->SetOn(flag);
}

}  // namespace korvel
