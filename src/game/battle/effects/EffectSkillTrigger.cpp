/*
 * Replaces the base class's event handling: an event shows the attack object at the same index,
 * and eventEnd hides them all.
 */
#include "game/battle/effects/EffectSkillTrigger.h"

#include <algorithm>

namespace korvel {

REGISTER_COMPONENT(EffectSkillTrigger);

void EffectSkillTrigger::Fields(FieldVisitor& field) {
    EffectSkill::Fields(field);
    field("atkTrigger", atkTrigger);
    field("eventStart", eventStart, Names::Event);
}

std::string EffectSkillTrigger::Problem() const {
    return atkTrigger.size() == eventStart.size() ? "" : "each atkTrigger needs one eventStart";
}

// The base version is not called, so eventCall and eventBoomb have no effect here.
void EffectSkillTrigger::State_Event(const std::string& event) {
    const auto start = std::ranges::find(eventStart, event);
    if (start != eventStart.end()) {
        atkTrigger.at(static_cast<size_t>(start - eventStart.begin()))->SetActive(true);
    } else if (event == eventEnd) {
        HideAttacks();
    }
}

void EffectSkillTrigger::OnDisable() {
    EffectSkill::OnDisable();
    // An effect disabled before eventEnd would otherwise come back with its attacks showing.
    HideAttacks();
}

void EffectSkillTrigger::HideAttacks() {
    for (const Ref<Node>& attack : atkTrigger) attack->SetActive(false);
}

}  // namespace korvel
