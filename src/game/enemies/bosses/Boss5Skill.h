#pragma once

#include "game/enemies/attacks/ClipChain.h"

namespace korvel {

/// The spider's silk, her poison, or the web around a caught hero. Its clips switch its hit boxes.
class Boss5Skill : public ClipChain {
public:
    void Fields(FieldVisitor& field) override;

    void SpawnSilkSpider() { Play({aniSpawnStart, aniSpawnMidle, aniSpawnEnd}); }
    void SpawnPoison() { Play({aniSpawnPoisonStart, aniSpawnPoisonMidle, aniSpawnPoisonEnd}); }
    /// The callback runs when the web goes.
    void CatchPlayer(Action callback = {});

private:
    void OnDisable() override;

    /// Its start, middle and end, in turn.
    void Play(std::initializer_list<std::string> clips) { PlayInTurn(clips, 0.1f); }

    // The silk, the web and the poison, each from start to end.
    std::string aniSpawnStart;
    std::string aniSpawnMidle;
    std::string aniSpawnEnd;
    std::string aniCatchStart;
    std::string aniCatchMidle;
    std::string aniCatchEnd;
    std::string aniSpawnPoisonStart;
    std::string aniSpawnPoisonMidle;
    std::string aniSpawnPoisonEnd;
    Action callbackCatch;
};

}  // namespace korvel
