#pragma once

#include "game/enemies/attacks/ClipChain.h"

namespace korvel {

/// The spider's silk, her poison, or the web around a caught hero. Its clips switch its hit boxes.
class Boss5Skill : public ClipChain {
public:
    void Fields(FieldVisitor& field) override;

    void SpawnSilkSpider() { Play(aniSpawn); }
    void SpawnPoison() { Play(aniSpawnPoison); }
    /// The callback runs when the web goes.
    void CatchPlayer(Action callback = {});

private:
    /// Start, middle and end.
    using Clips = std::array<std::string, 3>;

    void OnDisable() override;

    void Play(const Clips& clips) { PlayInTurn({clips[0], clips[1], clips[2]}, 0.1f); }

    Clips aniSpawn;
    Clips aniCatch;
    Clips aniSpawnPoison;
    Action callbackCatch;
};

}  // namespace korvel
