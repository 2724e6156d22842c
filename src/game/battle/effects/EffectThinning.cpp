/*
 * Hides an effect, or the listed parts of it, when enough of the same kind were born close by a
 * short time ago. All instances share one record of births, sorted by kind.
 */
#include "game/battle/effects/EffectThinning.h"

#include <map>
#include <vector>

#include "engine/base/RunLocal.h"
#include "engine/base/Time.h"
#include "engine/render/Graphic.h"

namespace korvel {
namespace {

struct Birth {
    Vec2 place;
    double time = 0;
    uint64_t frame = 0;
};

/// Where and when the effects of each kind were born lately.
using Births = std::map<std::string, std::vector<Birth>, std::less<>>;

RunLocal<Births> births;

}  // namespace

REGISTER_COMPONENT(EffectThinning);

void EffectThinning::Fields(FieldVisitor& field) {
    field("radius", radius);
    field("most", most);
    field("seconds", seconds);
    field("parts", parts);
}

void EffectThinning::OnEnable() {
    if (kind.empty()) {
        // The listed parts belong to the key: a node Hit with the parts . and Glow becomes "Hit .
        // Glow".
        kind = node().name;
        for (const std::string& part : parts) kind += " " + part;
    }
    std::vector<Birth>& lately = (*births)[kind];
    const Birth now{node().WorldPosition(), Time::PreciseNow(), Time::Frame()};
    std::erase_if(lately, [&](const Birth& birth) {
        // Births of the current frame are kept, even if seconds is 0.
        return birth.frame != now.frame && now.time - birth.time >= seconds;
    });
    int near = 0;
    for (const Birth& birth : lately) {
        if (glm::distance(birth.place, now.place) <= radius) ++near;
    }
    // Added after the count, so it does not count itself; hidden effects are recorded too. With
    // most at 2, the third one nearby is hidden.
    lately.push_back(now);
    thinned = near >= most;
    Show(!thinned);
}

void EffectThinning::Show(bool on) {
    const auto show = [on](Graphic& graphic) { graphic.visible = on; };
    if (parts.empty()) return ForEachGraphic(node(), show);
    for (const std::string& part : parts) {
        // A dot stands for the graphics of the node itself, without those below it.
        if (part == ".") {
            ForEachOwnGraphic(node(), show);
        } else if (Node* below = node().Find(part)) {
            ForEachGraphic(*below, show);
        }
    }
}

}  // namespace korvel
