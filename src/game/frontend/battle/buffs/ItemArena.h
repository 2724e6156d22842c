#pragma once

#include "engine/base/NamedEnum.h"
#include "engine/scene/Component.h"

namespace korvel {

class PlayerControl;

NAMED_ENUM(TypeItemArena, damage, hp, speed, mana, shield);

/// Gives one of the arena's buffs to the hero that it is handed.
class ItemArena : public Component {
public:
    void Fields(FieldVisitor& field) override { field("typeItem", typeItem); }

    void OnCollect(PlayerControl& collector) const;

    TypeItemArena typeItem = TypeItemArena::damage;
};

}  // namespace korvel
