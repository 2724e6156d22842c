#include "game/enemies/bosses/Boss5Skill.h"

namespace korvel {

REGISTER_COMPONENT(Boss5Skill);

void Boss5Skill::Fields(FieldVisitor& field) {
    ClipChain::Fields(field);
    field("aniSpawn", aniSpawn, Names::Clip);
    field("aniCatch", aniCatch, Names::Clip);
    field("aniSpawnPoison", aniSpawnPoison, Names::Clip);
}

void Boss5Skill::CatchPlayer(Action callback) {
    callbackCatch = std::move(callback);
    Play(aniCatch);
}

void Boss5Skill::OnDisable() {
    if (const Action callback = std::exchange(callbackCatch, {})) callback();
}

}  // namespace korvel
