/*
 * Plays a single clip on a pooled figure: Show picks the skin and starts it, and the handlers
 * connected in OnCreate add the sound and recycle the node.
 */
#include "game/heroes/skills/Player4Skill1.h"

#include "engine/animation/AnimatedFigure.h"
#include "game/core/services/ObjectPool.h"
#include "game/core/sound/SoundManager.h"

namespace korvel {

REGISTER_COMPONENT(Player4Skill1);

void Player4Skill1::OnCreate() {
    ani = node().GetInChildren<AnimatedFigure>();
    ani->event.Connect(*this, [](const std::string& /*clip*/, const std::string& /*event*/) {
        SoundManager::PlayClip(TypeClip::player4Skill1);
    });
    // The clip's name is not checked, so the end of whichever clip completes recycles the node.
    ani->completed.Connect(*this,
                           [this](const std::string& /*clip*/) { ObjectPool::Recycle(node()); });
}

void Player4Skill1::Show(std::string_view skin) {
    ani->SetSkin(ani->HasSkin(skin) ? skin : "");
    ani->Play(0, nameAni, false);
}

}  // namespace korvel
