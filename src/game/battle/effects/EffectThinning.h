#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace korvel {

/// Of the instances of one effect that are born within `radius` of each other in the same frame,
/// or within `seconds`, only the first `most` draw their `parts` (the names of nodes below it, "."
/// for its own graphics, or all of it if none are given); the others play on without them. A blow
/// that lands on a packed crowd many times at once then draws the glows and shapes that pile up
/// into one only a few times, and looks the same. An effect may thin its parts in more than one
/// way, with one of these for each list of parts.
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
    float seconds = 0;
    std::vector<std::string> parts;
    /// The effect's name and parts, under which its births are kept.
    std::string kind;
    bool thinned = false;
};

}  // namespace korvel
