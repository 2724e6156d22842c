#include <algorithm>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "game/battle/hub/GameManager.h"
#include "game/battle/waves/SpawnManager.h"

namespace korvel {

/// Keeps its node's sprite on the ground below its parent, the fainter the higher that is.
class GroundShadow : public Component {
public:
    std::string Problem() const override {
        return node().Parent() && node().Get<Sprite>() ? "" : "it needs a parent and a Sprite";
    }

private:
    void LateUpdate() override {
        constexpr float fadePerUnit = 0.2f;
        constexpr float faintest = 0.35f;
        if (!GameManager::Ins) return;
        if (!sprite) sprite = node().Get<Sprite>();

        // The parent's place is worked out once, not again for each world position of the node.
        const float ground = GameManager::Ins->spawnManager->GetPosFround().y;
        const Affine parentPlace = node().Parent()->WorldTransform();
        const Affine local = node().LocalTransform();
        const float height = parentPlace.origin.y - ground;
        const Vec2 onGround{(parentPlace * local).origin.x, ground};
        node().position = parentPlace.Inverse().Point(onGround) - (local.origin - node().position);
        sprite->color.a = std::clamp(1 - height * fadePerUnit, faintest, 1.0f);
    }

    Ref<Sprite> sprite;
};

REGISTER_COMPONENT(GroundShadow);

}  // namespace korvel
