/*
 * Builds the scenery for a battle's mode as a child of this node and controls whether survival's
 * causeway moves. `Show` comes first, because rolling acts on the instance it creates.
 */
#include "game/battle/hub/Scenery.h"

#include "engine/base/Lists.h"
#include "engine/render/Backdrop.h"
#include "engine/scene/Scene.h"
#include "game/core/progress/DataListMap.h"

namespace korvel {

REGISTER_COMPONENT(Scenery);

void Scenery::Fields(FieldVisitor& field) {
    field("stages", stages);
    field("survival", survival);
    field("arena", arena);
    field("arenaWalls", arenaWalls);
}

std::string Scenery::Problem() const {
    // An empty text means that the setup is accepted.
    return stages.size() == stageCount ? "" : "every stage needs a scenery";
}

void Scenery::Show(ModeGame mode, int stage) {
    arenaWalls->SetActive(mode == ModeGame::Arena);
    switch (mode) {
        case ModeGame::Campaign: Scene::Instantiate(AtClamped(stages, stage), &node()); break;
        // The one instance that is remembered, as no other scenery is ever moved.
        case ModeGame::Servival: causeway = Scene::Instantiate(survival, &node()); break;
        case ModeGame::Arena: Scene::Instantiate(arena, &node()); break;
    }
}

void Scenery::SetRolling(bool rolling) {
    // Null in the other modes, and before `Show`, so `Pause` and `Play` then do nothing.
    if (!causeway) return;
    causeway->ForEach([rolling](Node& layer) {
        if (Backdrop* backdrop = layer.Get<Backdrop>()) backdrop->drifting = rolling;
    });
}

}  // namespace korvel
