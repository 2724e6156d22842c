#include "game/enemies/attacks/Enemy12Skill.h"

#include "engine/animation/AnimatedFigure.h"
#include "game/core/services/ObjectPool.h"
#include "game/core/sound/SoundManager.h"

namespace korvel {

REGISTER_COMPONENT(Enemy12Skill);

void Enemy12Skill::Fields(FieldVisitor& field) {
    field("ani", ani);
    field("aniUp", aniUp, Names::Clip);
    field("aniLoop", aniLoop, Names::Clip);
    field("aniDown", aniDown, Names::Clip);
}

void Enemy12Skill::OnCreate() {
    ani->completed.Connect(*this, [this](const std::string& clip) {
        if (clip == aniDown) ObjectPool::Recycle(node());
    });
}

void Enemy12Skill::ShowUp() {
    constexpr float mixSeconds = 0.1f;
    ani->Play(0, aniUp, false);
    ani->Queue(0, aniLoop, false, mixSeconds);
    ani->Queue(0, aniDown, false, mixSeconds);
    SoundManager::PlayClip(TypeClip::enemyBop);
}

}  // namespace korvel
