/*
 * Spawn starts two things that run independently: a routine that steps through the three clips,
 * and a tween that moves the node. The handler connected in OnCreate recycles the node when the
 * last clip completes.
 */
#include "game/heroes/skills/SkillPlayer2.h"

#include "engine/animation/AnimatedFigure.h"
#include "engine/animation/Tween.h"
#include "game/core/services/ObjectPool.h"

namespace korvel {

REGISTER_COMPONENT(SkillPlayer2);

void SkillPlayer2::Fields(FieldVisitor& field) {
    field("aniSkill1", aniSkill1, Names::Clip);
    field("aniSkill2", aniSkill2, Names::Clip);
    field("aniSkill3", aniSkill3, Names::Clip);
    field("timeChangeSkill2", timeChangeSkill2);
    field("timeChangeSkill3", timeChangeSkill3);
    field("timeMove", timeMove);
    field("distanceMove", distanceMove);
}

void SkillPlayer2::OnCreate() {
    ani = node().GetInChildren<AnimatedFigure>();
    ani->completed.Connect(*this, [this](const std::string& clip) {
        if (clip == aniSkill3) ObjectPool::Recycle(node());
    });
}

void SkillPlayer2::Spawn(int sign) {
    // Ends a sequence left from an earlier Spawn, which would otherwise go on switching clips in
    // the middle of the new one.
    StopRoutines();
    Run(Animate());
    Tween::MoveX(node(), distanceMove * static_cast<float>(sign), timeMove).Relative();
}

Routine SkillPlayer2::Animate() {
    ani->Play(0, aniSkill1, false);
    co_await Seconds(timeChangeSkill2);
    ani->Play(0, aniSkill2, true);
    // With the defaults aniSkill3 starts after 1 + 1 = 2 seconds, just as the slide of timeMove =
    // 2 ends.
    co_await Seconds(timeChangeSkill3);
    ani->Play(0, aniSkill3, false);
}

}  // namespace korvel
