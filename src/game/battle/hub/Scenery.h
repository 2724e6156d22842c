#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "game/core/BattleTypes.h"

namespace korvel {

/// Puts up the one scenery that a battle needs.
class Scenery : public Component {
public:
    void Fields(FieldVisitor& field) override;
    std::string Problem() const override;

    void Show(ModeGame mode, int stage);

    // Survival's causeway rolls by during a wave and stands still between two. The other
    // sceneries take no notice.
    void Pause() { SetRolling(false); }
    void Play() { SetRolling(true); }

private:
    void SetRolling(bool rolling);

    std::vector<Template> stages;
    Template survival;
    Template arena;
    /// The arena's view is fixed, so it has walls of its own at the edges of the screen.
    Ref<Node> arenaWalls;

    Ref<Node> causeway;
};

}  // namespace korvel
