#pragma once

#include "game/battle/enemy/EnemyControl.h"

namespace korvel {

/// An enemy that strikes with its first hit box, or with an effect. Its cool-down runs from the
/// moment that the blow lands.
class EnemyCloseFight : public EnemyControl {
public:
    void Fields(FieldVisitor& field) override;
    std::string Problem() const override;

protected:
    void OnStrike(const std::string& clip) override;
    void OnStrikeEnd(const std::string& clip) override;
    /// Also ends any slide.
    void OnMoveEndEvent(const std::string& clip) override;

    Template effectSkill;
    Ref<Node> posCallSkill;

private:
    /// It strikes with `effectSkill`, an `EffectSkill` drawn facing right.
    bool isUseEffect = false;
};

}  // namespace korvel
