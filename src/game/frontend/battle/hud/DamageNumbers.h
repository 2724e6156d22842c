#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace korvel {

class Text;

/// Floats damage numbers over the fighters, each clear of the others, and marks critical hits.
class DamageNumbers : public Component {
public:
    void Fields(FieldVisitor& field) override;

    void Show(float value, Vec2 pos, bool isCrit, bool onHero);

private:
    /// A number that is still showing, and about what it covers.
    struct Shown {
        LifeRef<Text> label;
        Vec2 extent;
    };

    Vec2 ShiftToClearPlace(const Text& label, Vec2 extent) const;
    void MakeWayFor(const Text& label, Vec2 extent);
    void Crit(Vec2 pos);

    // Each has a `Group` on its root, and the numbers a `Text` below it.
    Template txttLoseHp;
    Template txtCrit;
    Template txtLoseHpPlayer;
    Template imgCrit;

    std::vector<Shown> labels;
    /// Where each of `labels` is, kept between calls for its memory.
    mutable std::vector<std::pair<Vec2, Vec2>> others;
    /// Only one shows at a time.
    LifeRef<Node> critMark;
};

}  // namespace korvel
