#include "game/battle/effects/EffectThinning.h"

#include <map>
#include <vector>

#include "engine/base/RunLocal.h"
#include "engine/base/Time.h"
#include "engine/render/Graphic.h"

namespace korvel {
namespace {

/// Where the effects of each name were born this frame.
struct Births {
    uint64_t frame = 0;
    std::map<std::string, std::vector<Vec2>, std::less<>> places;
};

RunLocal<Births> births;

}  // namespace

REGISTER_COMPONENT(EffectThinning);

void EffectThinning::Fields(FieldVisitor& field) {
    field("radius", radius);
    field("most", most);
    field("parts", parts);
}

void EffectThinning::OnEnable() {
    if (births->frame != Time::Frame()) {
        births->frame = Time::Frame();
        births->places.clear();
    }
    std::vector<Vec2>& places = births->places[node().name];
    const Vec2 here = node().WorldPosition();
    int near = 0;
    for (const Vec2 place : places) {
        if (glm::distance(place, here) <= radius) ++near;
    }
    places.push_back(here);
    thinned = near >= most;
    Show(!thinned);
}

void EffectThinning::Show(bool on) {
    const auto show = [on](Graphic& graphic) { graphic.visible = on; };
    if (parts.empty()) return ForEachGraphic(node(), show);
    for (const std::string& part : parts) {
        if (Node* below = node().Find(part)) ForEachGraphic(*below, show);
    }
}

}  // namespace korvel
