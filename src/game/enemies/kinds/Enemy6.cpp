#include "game/battle/hero/PlayerControl.h"
#include "game/core/toolbox/Delays.h"
#include "game/enemies/EnemyCloseFight.h"
#include "game/enemies/attacks/FollowTarget.h"

namespace korvel {

/// The rootcaller: sends a spirit after the hero, and stands rooted while that is out.
class Enemy6 : public EnemyCloseFight {
public:
    void Fields(FieldVisitor& field) override {
        EnemyCloseFight::Fields(field);
        field("durationAtk", durationAtk);
    }

private:
    void OnDisable() override {
        EnemyCloseFight::OnDisable();
        timeAttack.Restart();
    }

    void StartAttack() override {
        StartMove(aniAtt);
        cantMove = true;
    }

    void OnStrike(const std::string& /*clip*/) override {
        Launch<FollowTarget>(effectSkill, posCallSkill->WorldPosition())
            .SetTarget(Hero().node(), *this);
        rooted = Extension::StartDelayMethod(*this, durationAtk, [this] {
            timeAttack.Restart();
            cantMove = false;
        });
    }

    /// A cast that was cut short before the spirit came has nothing to wait for.
    void OnRecovered() override { cantMove = rooted.IsRunning(); }

    float durationAtk = 5;
    RoutineHandle rooted;
};

REGISTER_COMPONENT(Enemy6);

}  // namespace korvel
