/*
 * Takes a snapshot of the node's AnimatedFigure at intervals while `on` is set, and draws the
 * snapshots fading with age. Each keeps the world transform it was taken at, so it stays in place
 * while the node moves on.
 */
#include "engine/animation/Afterimage.h"

#include "engine/animation/AnimatedFigure.h"
#include "engine/base/Time.h"

namespace korvel {

REGISTER_COMPONENT(Afterimage);

Afterimage::Afterimage() {
    color = {0.45f, 0.8f, 1, 0.55f};
    blend = Blend::add;
}

void Afterimage::Fields(FieldVisitor& field) {
    field("color", color);
    field("blend", blend);
    field("on", on);
    field("interval", interval);
    field("lifetime", lifetime);
}

std::string Afterimage::Problem() const {
    return node().Get<AnimatedFigure>() ? "" : "it needs an AnimatedFigure on its node";
}

void Afterimage::LateUpdate() {
    for (Copy& copy : copies) copy.age += Time::Delta();
    while (!copies.empty() && copies.front().age >= lifetime) copies.pop_front();
    // Ageing comes before this test, so copies go on fading once `on` is false. With steps of 0.02
    // s and an interval of 0.05 s, a copy is taken every third frame, at an age of 0.06 s.
    if (!on || (!copies.empty() && copies.back().age <= interval)) return;

    const AnimatedFigure* skeleton = node().Get<AnimatedFigure>();
    if (!skeleton || !skeleton->visible) return;
    sortingLayer = skeleton->sortingLayer;
    order = skeleton->order - 1;
    copies.push_back({skeleton->View(), node().WorldTransform()});
}

void Afterimage::Draw(Painter& painter) {
    const Affine worldToNode = node().WorldTransform().Inverse();
    for (const Copy& copy : copies) {
        // At 0.07 s of a 0.28 s lifetime three quarters are left, so an alpha of 0.55 becomes
        // about 0.41.
        const Color faded = color.WithAlpha(color.a * (1 - copy.age / lifetime));
        copy.view.DrawMoved(painter, {faded, blend}, worldToNode * copy.place);
    }
}

}  // namespace korvel
