#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Fields.h"
#include "engine/base/Service.h"

namespace korvel {

/// A set of physics layers. Trees give it as a list of their names.
struct LayerMask {
    uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask Of(int layer) { return {1u << layer}; }

    constexpr bool Has(int layer) const { return (bits >> layer & 1) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
};

/// Fields that trees give by a layer's name.
struct PhysicsLayer {
    int number = 0;
};
struct SortingLayer {
    /// Counted from the layer "Default"; higher is drawn later.
    int rank = 0;
};

void VisitField(FieldVisitor& field, LayerMask& mask);
void VisitField(FieldVisitor& field, PhysicsLayer& layer);
void VisitField(FieldVisitor& field, SortingLayer& layer);

/// The game's physics layers, which of them touch, and its sorting layers: `layers.setup`.
class Layers : public Service<Layers> {
public:
    Layers();

    static std::optional<int> FindPhysics(std::string_view name);
    static std::optional<SortingLayer> FindSorting(std::string_view name);
    static LayerMask TouchedBy(int layer) {
        return Current().matrix.at(static_cast<size_t>(layer));
    }

    /// For names written in code; an unknown one is logged as an error.
    static int Physics(std::string_view name);
    static SortingLayer Sorting(std::string_view name);

private:
    struct Definition {
        void Fields(FieldVisitor& field);

        std::string name;
        int number = 0;
        std::vector<std::string> touches;
    };

    struct File {
        void Fields(FieldVisitor& field);

        std::vector<Definition> layers;
        std::vector<std::string> sorting{"Default"};
    };

    File file;
    std::array<LayerMask, 32> matrix{};
};

}  // namespace korvel
