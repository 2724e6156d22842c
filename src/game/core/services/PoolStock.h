#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace korvel {

/// Fills the `ObjectPool` with idle instances as its scene starts, for what a scene spawns by the
/// dozen at once, such as the sparks and coins of a crowd that falls to one blow.
class PoolStock : public Component {
public:
    struct Entry {
        void Fields(FieldVisitor& field);

        Template source;
        int count = 0;
    };

    void Fields(FieldVisitor& field) override;

    std::vector<Entry> stock;

private:
    void Start() override;
};

}  // namespace korvel
