#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace korvel {

/// Of the instances of one effect that are born in the same frame within `radius` of each other,
/// only the first `most` draw their `parts` (the names of nodes below it, or all of it if none are
/// given); the others play on without them. A blow that lands on a packed crowd many times at once
/// then draws the glows and shapes that pile up into one only a few times, and looks the same.
class EffectThinning : public Component {
public:
    void Fields(FieldVisitor& field) override;

    /// Whether the last birth was one too many.
    bool IsThinned() const { return thinned; }

private:
    void OnEnable() override;
    void Show(bool on);

    float radius = 0.1f;
    int most = 3;
    std::vector<std::string> parts;
    bool thinned = false;
};

}  // namespace korvel
