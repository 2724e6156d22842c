#pragma once

#include "engine/render/Picture.h"
#include "engine/scene/Component.h"

namespace korvel {

struct DataSkillInGame;

/// What the battle needs of the on-screen buttons. Their presses reach it through `Input`.
class BattlePad : public Component {
public:
    /// Gives the buttons a hero's icons, and locks the skills that its level does not reach.
    virtual void LoadSkill(int levelHero, const DataSkillInGame& actions) = 0;
    virtual void SetCoolDownSkill(int index, float time) = 0;
    virtual void SetCoolDownDash(float time) = 0;

    /// Empties the three slots that show the boosters in use.
    virtual void ClearBoosters() = 0;
    /// Takes the first free slot; false if there is none.
    virtual bool ShowBooster(const Picture& icon) = 0;

    virtual bool IsAuto() const = 0;
    virtual void AutoFight(bool flag) = 0;
};

}  // namespace korvel
