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
    /// A number that is still showing, about what it covers, and where it was when last looked.
    struct Shown {
        LifeRef<Text> label;
        Vec2 extent;
        Vec2 position{0};
    };
    /// When the positions in `labels` were looked up. Numbers move only by their tweens and are
    /// laid out between frames, so the positions hold until either has run again.
    struct Looked {
        uint64_t frame = 0;
        uint64_t tweenSteps = 0;
        bool operator==(const Looked&) const = default;
    };

    Vec2 ShiftToClearPlace(const Text& label, Vec2 extent);
    void MakeWayFor(const Text& label, Vec2 extent);
    void Crit(Vec2 pos);

    // Each has a `Group` on its root, and the numbers a `Text` below it.
    Template txttLoseHp;
    Template txtCrit;
    Template txtLoseHpPlayer;
    Template imgCrit;

    std::vector<Shown> labels;
    Looked looked;
    /// Those of `labels` near enough to matter, kept between calls for its memory.
    std::vector<std::pair<Vec2, Vec2>> others;
    /// Only one shows at a time.
    LifeRef<Node> critMark;
};

}  // namespace korvel
