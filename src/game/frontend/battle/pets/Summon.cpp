/*
 * Takes pets from the object pool by the record found for their type; a type without a record or a
 * prefab is passed over silently.
 */
#include "game/frontend/battle/pets/Summon.h"

#include "engine/render/Graphic.h"
#include "game/battle/fighter/SummonedPet.h"
#include "game/battle/hero/PlayerControl.h"
#include "game/core/DataControl.h"
#include "game/core/services/ObjectPool.h"

namespace korvel {

void SummonPet(TypePet type, PlayerControl& hero) {
    constexpr float distance = 10;
    const auto pet = DataControl::Ins->GetDataPet().FindPet(type);
    if (!pet || !pet->prefab) return;

    // A player at x 3 gets its pet at -7, an enemy hero there at 13.
    const Vec2 offset{hero.isEnemy ? distance : -distance, 0};
    Node& instance = ObjectPool::Spawn(pet->prefab, hero.node().WorldPosition() + offset);
    instance.Get<SummonedPet>()->Show(hero.node(), pet->info, hero.isEnemy);
}

void PreparePet(TypePet type) {
    const auto pet = DataControl::Ins->GetDataPet().FindPet(type);
    if (!pet || !pet->prefab) return;
    Node& instance = ObjectPool::Spawn(pet->prefab);
    PreloadGraphics(instance);
    // Recycled only after its pictures are loaded, the instance waits in the pool for `SummonPet`.
    ObjectPool::Recycle(instance);
}

}  // namespace korvel
