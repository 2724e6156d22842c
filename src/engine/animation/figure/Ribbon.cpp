/*
 * Records the line a trail sweeps as strokes and draws each stroke as a strip of additive
 * triangles. Sweeping appends at the back and ageing removes from the front, so the oldest strokes
 * and lines come first.
 */
#include "engine/animation/figure/Ribbon.h"

#include <array>

namespace korvel {
namespace {

/// In drawing units; a line that has moved less adds nothing to the curve.
constexpr float shortestStep = 3;

/// A lengthwise stripe of the ribbon.
struct Band {
    /// From the outer edge inwards: a share of the width there, plus drawing units.
    float share;
    float units;
    float whiteness;
    float alpha;
};

// Listed from the outside in. The first two lie beyond the outer edge by fixed distances, and the
// alpha is 0 at both ends so that the ribbon has soft borders.
constexpr std::array bands{
    Band{0, -7, 0, 0},        Band{0, -1.2f, 0, 0.35f},   Band{0, 0, 0.9f, 1},
    Band{0.07f, 0, 0.75f, 1}, Band{0.16f, 0, 0.1f, 0.9f}, Band{0.55f, 0, 0, 0.5f},
    Band{1, 0, 0, 0}};

using Rib = std::array<Vertex, bands.size()>;

// Fills the gap between two neighbouring ribs with two triangles for each pair of adjacent bands:
// 36 vertices for the seven bands.
void Join(const Rib& a, const Rib& b, std::vector<Vertex>& vertices) {
    for (size_t i = 1; i < bands.size(); ++i)
        vertices.insert(vertices.end(), {a[i - 1], a[i], b[i], a[i - 1], b[i], b[i - 1]});
}

}  // namespace

void Ribbon::Age(float seconds) {
    for (Stroke& stroke : strokes) {
        for (Line& line : stroke) line.age += seconds;
        while (!stroke.empty() && stroke.front().age >= trail->time) stroke.pop_front();
    }
    while (!strokes.empty() && strokes.front().empty()) strokes.pop_front();
}

void Ribbon::Sweep(const Affine& placement) {
    Line line{placement.Point(trail->from), placement.Point(trail->to), 0, 0};
    // The stroke being swept may have aged away or been cleared, which leaves no last line to
    // measure from.
    if (!sweeping || strokes.empty()) {
        strokes.emplace_back();
    } else {
        const Line& last = strokes.back().back();
        // Measured from the last line kept, so slow moves add up: two of 2 units the same way make
        // 4 and pass the limit.
        const float step = glm::distance(last.outer, line.outer);
        if (step < shortestStep) return;
        line.travelled = last.travelled + step;
    }
    sweeping = true;
    strokes.back().push_back(line);
}

void Ribbon::Clear() {
    strokes.clear();
}

void Ribbon::Draw(Painter& painter, const Affine& drawingToNode, float alpha) const {
    for (const Stroke& stroke : strokes) {
        if (stroke.size() > 1) DrawStroke(painter, stroke, drawingToNode, alpha);
    }
}

void Ribbon::DrawStroke(Painter& painter, const Stroke& stroke, const Affine& drawingToNode,
                        float alpha) const {
    // Never 0 here: a stroke drawn has at least two lines, each `shortestStep` or more beyond the
    // one before.
    const float length = stroke.back().travelled - stroke.front().travelled;
    std::vector<Vertex> vertices;
    Rib previous;
    for (const Line& line : stroke) {
        const float along = (line.travelled - stroke.front().travelled) / length;
        // Ageing has dropped the lines that reached `trail->time`, so the root is of a positive
        // number. At three quarters of that time it is 0.5.
        const float life = std::sqrt(1 - line.age / trail->time);
        // At least 1, because it divides below.
        const float fullWidth = std::max(glm::distance(line.outer, line.inner), 1.0f);
        // A crescent: pointed at its tail, and never wider than it is long.
        const float width = std::min(fullWidth, length * 0.6f) * along * life;
        const float strength = alpha * trail->color.a * life * Clamp01(along * 5);
        const Vec2 inwards = (line.inner - line.outer) / fullWidth;

        Rib rib;
        for (size_t i = 0; i < bands.size(); ++i) {
            const Band& band = bands[i];
            // With a width of 20, the band at 0.55 lies 11 units inwards, while the first stays 7
            // units outside at any width.
            const float depth = band.share * width + band.units;
            rib[i].position = drawingToNode.Point(line.outer + inwards * depth);
            rib[i].color =
                Lerp(trail->color, white, band.whiteness).WithAlpha(band.alpha * strength);
        }
        if (&line != &stroke.front()) Join(previous, rib, vertices);
        previous = rib;
    }
    painter.Triangles({}, vertices, Blend::add);
}

}  // namespace korvel
