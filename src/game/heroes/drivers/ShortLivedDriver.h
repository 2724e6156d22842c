#pragma once

#include "game/battle/hero/HeroDriver.h"

namespace korvel {

/// A simple driver whose hero dies 25 seconds after it starts.
class ShortLivedDriver : public HeroDriver {
protected:
    /// Presses attack at least once, and fewer times than `limit`.
    void Attack(int limit);
    /// Tries one of the first skill buttons, by chance.
    void UseAnySkill(int count);

private:
    void Start() override;

    void SetTimeDie();
};

}  // namespace korvel
