#pragma once

#include <vector>

#include "engine/render/Canvas.h"
#include "game/core/heroes/TypePet.h"

namespace korvel {

/// The developers' pet preview in a battle: clears the field and calls in any pet.
class TestPet : public Component {
public:
    void Fields(FieldVisitor& field) override;
    void Operations(OperationVisitor& operation) override;

    /// Summons the pet for an owner that stands where the hero would.
    void Pet(TypePet id);
    /// Hides the listed nodes, the group and the hero.
    void Hide();
    void Show();

    static constexpr Vec2 ownerPlace{0.4f, -1.17f};

private:
    void Start() override;
    Node& Owner();

    std::vector<Ref<Node>> list;
    Ref<Group> group;
    /// The stand-in owner.
    Ref<Node> go;
};

}  // namespace korvel
