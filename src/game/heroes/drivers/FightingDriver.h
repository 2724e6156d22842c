#pragma once

#include <array>

#include "game/battle/hero/HeroDriver.h"

namespace korvel {

/// The moves from which a driver puts together a fight against its `target`.
class FightingDriver : public HeroDriver {
public:
    void Fields(FieldVisitor& field) override;

protected:
    /// Leave to do something, which comes round every `period` and keeps until it is spent.
    struct Permit {
        void Renew();
        bool Spend() { return std::exchange(granted, false); }

        float period = 0;
        float renewedAt = 0;
        bool granted = false;
    };

    /// A skill button's own pause between the driver's casts, whatever the skill's cool-down.
    struct SkillPause {
        bool IsOver() const;
        void Restart();

        float length = 0;
        float endsAt = 0;
    };

    void OnCreate() override;

    /// Dashes at the target if it may, and runs otherwise.
    void CloseIn();
    /// Jumps and attacks if it may; says whether it did.
    bool TryJumpAttack();
    /// Attacks in a burst of presses now and then, and faces the target in between.
    void KeepAttacking();
    /// Follows the target during a looping skill that lets the hero walk.
    void SteerSkill();

    // The attack button, whoever works it.
    void ArmComboReset();
    void ReleaseAttack();
    /// True at most ten times a second.
    bool MayRepeatAttack();
    float TimeSinceRelease() const;

    Permit dash{2};
    Permit jump{10};
    std::array<SkillPause, 4> skillPauses;

private:
    Permit burst{0.5f};
    float releasedAt = 0;
    float nextRepeatAt = 0;
};

}  // namespace korvel
