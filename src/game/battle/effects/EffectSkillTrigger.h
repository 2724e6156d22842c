#pragma once

#include <vector>

#include "game/battle/effects/EffectSkill.h"

namespace korvel {

/// An effect with several attack objects, each shown by its own event until `eventEnd`.
class EffectSkillTrigger : public EffectSkill {
public:
    void Fields(FieldVisitor& field) override;
    std::string Problem() const override;

private:
    void OnDisable() override;
    void State_Event(const std::string& event) override;
    void HideAttacks();

    std::vector<Ref<Node>> atkTrigger;
    std::vector<std::string> eventStart;
};

}  // namespace korvel
