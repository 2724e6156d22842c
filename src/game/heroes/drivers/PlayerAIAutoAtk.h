#pragma once

#include "engine/scene/Layers.h"
#include "game/heroes/drivers/ShortLivedDriver.h"

namespace korvel {

/// Drives a clone, which fights any foe in sight but a boss and otherwise follows its caster.
class PlayerAIAutoAtk : public ShortLivedDriver {
public:
    /// A copy of the caster, on its side and in its place.
    static PlayerControl& Summon(PlayerControl& caster);

    void Drive() override;

private:
    void Serve(PlayerControl& caster);
    void Fight(Node& foe);
    void FollowCaster();

    LifeRef<PlayerControl> playerControlParent;
    LayerMask layerEnemy;
    /// When it last chose between a combo and a skill.
    float timerAtk = 0;
};

}  // namespace korvel
