#include "game/devtools/TestPet.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneCall.h"
#include "game/battle/fighter/SummonedPet.h"
#include "game/battle/hero/PlayerControl.h"
#include "game/battle/hub/GameManager.h"
#include "game/battle/waves/SpawnManager.h"
#include "game/core/DataControl.h"
#include "game/core/services/ObjectPool.h"

namespace korvel {

void TestPet::Fields(FieldVisitor& field) {
    field("list", list);
    field("group", group);
}

void TestPet::Operations(OperationVisitor& operation) {
    operation("Pet", [this](int id) { Pet(static_cast<TypePet>(id)); });
    operation("Hide", [this] { Hide(); });
    operation("Show", [this] { Show(); });
}

void TestPet::Start() {
    Owner();
}

Node& TestPet::Owner() {
    // The panels outlive scenes, and the owner goes with the scene that it was made in.
    if (!go) {
        // Made again whenever the last one is gone, so callers should ask Owner each time and not
        // keep the node.
        go = Scene::Create("pos");
        go->position = ownerPlace;
    }
    return *go;
}

void TestPet::Pet(TypePet id) {
    if (!GameManager::Ins) {
        Log::Warning("Pets are previewed in a battle");
        return;
    }
    const auto pet = DataControl::Ins->GetDataPet().FindPet(id);
    // A pet may be listed without a prefab, and then there is nothing to spawn.
    if (!pet || !pet->prefab) {
        Log::Warning("There is no pet {} to preview", static_cast<int>(id));
        return;
    }
    // It appears 10 units to the left of the owner, at x -9.6, and at the same height.
    Node& instance = ObjectPool::Spawn(pet->prefab, ownerPlace - Vec2(10, 0));
    instance.Get<SummonedPet>()->Show(Owner(), pet->info, false);
}

void TestPet::Hide() {
    for (const Ref<Node>& node : list) {
        // A listed reference may be empty or its node already gone.
        if (node) node->SetActive(false);
    }
    if (group) group->alpha = 0;
    if (GameManager::Ins && GameManager::Ins->spawnManager->playerControl)
        GameManager::Ins->spawnManager->playerControl->node().SetActive(false);
}

void TestPet::Show() {
    // Brings back only the group; the listed nodes and the hero that Hide switched off stay
    // hidden.
    if (group) group->alpha = 1;
}

REGISTER_COMPONENT(TestPet);

}  // namespace korvel
