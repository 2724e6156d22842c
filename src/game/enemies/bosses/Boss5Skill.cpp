/*
 * Keeps the web's callback from the moment its clips start until the object is disabled; silk and
 * poison set none.
 */
#include "game/enemies/bosses/Boss5Skill.h"

namespace korvel {

REGISTER_COMPONENT(Boss5Skill);

void Boss5Skill::Fields(FieldVisitor& field) {
    ClipChain::Fields(field);
    field("aniSpawnStart", aniSpawnStart, Names::Clip);
    field("aniSpawnMidle", aniSpawnMidle, Names::Clip);
    field("aniSpawnEnd", aniSpawnEnd, Names::Clip);
    field("aniCatchStart", aniCatchStart, Names::Clip);
    field("aniCatchMidle", aniCatchMidle, Names::Clip);
    field("aniCatchEnd", aniCatchEnd, Names::Clip);
    field("aniSpawnPoisonStart", aniSpawnPoisonStart, Names::Clip);
    field("aniSpawnPoisonMidle", aniSpawnPoisonMidle, Names::Clip);
    field("aniSpawnPoisonEnd", aniSpawnPoisonEnd, Names::Clip);
}

void Boss5Skill::CatchPlayer(Action callback) {
    callbackCatch = std::move(callback);
    Play({aniCatchStart, aniCatchMidle, aniCatchEnd});
}

void Boss5Skill::OnDisable() {
    // Emptied before it is called, so a callback runs once per catch and cannot fire again when
    // the object is later reused for silk or poison.
    if (const Action callback = std::exchange(callbackCatch, {})) callback();
}

}  // namespace korvel
