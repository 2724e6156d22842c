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

        const float ground = GameManager::Ins->spawnManager->GetPosFround().y;
        const float height = node().Parent()->WorldPosition().y - ground;
        node().SetWorldPosition({node().WorldPosition().x, ground});
        node().Get<Sprite>()->color.a = std::clamp(1 - height * fadePerUnit, faintest, 1.0f);
    }
};

REGISTER_COMPONENT(GroundShadow);

}  // namespace korvel
