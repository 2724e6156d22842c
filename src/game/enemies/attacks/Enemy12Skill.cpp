/*
 * Plays three clips as one chain with a sound at the start; the base class recycles the object
 * when aniDown completes.
 */
#include "game/enemies/attacks/Enemy12Skill.h"

#include "game/core/sound/SoundManager.h"

namespace korvel {

REGISTER_COMPONENT(Enemy12Skill);

void Enemy12Skill::Fields(FieldVisitor& field) {
    ClipChain::Fields(field);
    field("aniUp", aniUp, Names::Clip);
    field("aniLoop", aniLoop, Names::Clip);
    field("aniDown", aniDown, Names::Clip);
}

void Enemy12Skill::ShowUp() {
    PlayInTurn({aniUp, aniLoop, aniDown}, 0.1f);
    SoundManager::PlayClip(TypeClip::enemyBop);
}

}  // namespace korvel
