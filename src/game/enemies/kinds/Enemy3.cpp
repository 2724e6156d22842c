/*
 * Chains one attack through five clips, where the end of each clip or a timed hold starts the
 * next: the swing, the raised pose, the blow, the lowered pose and the return to standing.
 * RepeatOrRest then either swings once more or ends the move. notTakeHit covers the first pass and
 * is cleared before a second.
 */
#include "engine/base/Random.h"
#include "game/core/sound/SoundManager.h"
#include "game/enemies/EnemyCloseFight.h"

namespace korvel {

/// The brute: holds its club up, brings it down and leaves it there. Its first swing cannot be
/// interrupted, and may be followed by a second that can.
class Enemy3 : public EnemyCloseFight {
public:
    void Fields(FieldVisitor& field) override {
        EnemyCloseFight::Fields(field);
        field("aniAtkHoldUp", aniAtkHoldUp, Names::Clip);
        field("aniAtkDown", aniAtkDown, Names::Clip);
        field("aniAtkHoldDown", aniAtkHoldDown, Names::Clip);
        field("aniAtkToStand", aniAtkToStand, Names::Clip);
        field("timeHoldUp", timeHoldUp);
        field("timeHoldDown", timeHoldDown);
    }

private:
    void StartAttack() override {
        notTakeHit = true;
        attack = attackLevel;
        SoundManager::PlayClip(TypeClip::enemy3);
        Swing();
    }

    void Swing() {
        ++countAttack;
        StartMove(aniAtt);
    }

    void OnClipEnd(const std::string& clip) override {
        if (clip == aniAtt) {
            Rerun(holding, Hold(aniAtkHoldUp, timeHoldUp, aniAtkDown));
        } else if (clip == aniAtkDown) {
            Rerun(holding, Hold(aniAtkHoldDown, timeHoldDown, aniAtkToStand));
        } else if (clip == aniAtkToStand) {
            RepeatOrRest();
        }
    }

    // Takes its strings by value, so the routine keeps its own copies during the wait. If another
    // clip has replaced the pose by then, the chain stops here.
    Routine Hold(std::string pose, float seconds, std::string next) {
        PlayLoop(pose);
        co_await Seconds(seconds);
        if (CurrentAnimation() == pose) PlayOnce(next);
    }

    void RepeatOrRest() {
        const int repeatPercent = currentHP <= hp / 2 ? 65 : 45;
        timeAttack.Restart();
        notTakeHit = false;
        // Whole numbers run from 0 to 99, so 65 lets 66 of 100 throws through.
        if (Random::Range(0, 100) <= repeatPercent && countAttack <= 1) {
            FaceHero();
            return Swing();
        }
        // A single swing leaves the count at 1, so the next attack begins at 2 and goes
        // unrepeated.
        if (countAttack >= 2) countAttack = 0;
        EndMove();
    }

    std::string aniAtkHoldUp;
    std::string aniAtkDown;
    std::string aniAtkHoldDown;
    std::string aniAtkToStand;
    float timeHoldUp = 2;
    float timeHoldDown = 1;

    int countAttack = 0;
    RoutineHandle holding;
};

REGISTER_COMPONENT(Enemy3);

}  // namespace korvel
