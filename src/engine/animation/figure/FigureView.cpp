/*
 * Works out which pictures of a posed figure to draw, where and how, and draws them. The
 * constructor first places all bones, each on top of its parent, then lists the visible pictures
 * from back to front, with a skin's pieces in place of the parts of the bones it dresses. Bounds
 * and the two ways of drawing only go through that list. It points to the figure's pictures, so
 * the figure must outlive the view.
 */
#include "engine/animation/figure/FigureView.h"

#include <glm/common.hpp>

#include "engine/animation/figure/Figure.h"

namespace korvel {
namespace {

/// Pictures count y upwards, and drawings downwards.
constexpr Affine pictureToDrawing{{1, 0}, {0, -1}};

/// A bone with all that it inherits.
struct PlacedBone {
    Affine place;
    float alpha = 1;
    Depth depth = Depth::asDrawn;
    bool additive = false;
    // Not inherited: set once the skin has replaced this bone's own parts.
    bool dressed = false;
};

std::vector<PlacedBone> PlaceBones(const Rig& rig, const Pose& pose, const Affine& drawingToNode) {
    std::vector<PlacedBone> placed;
    placed.reserve(rig.bones.size());
    for (const BakedRig::Bone& bone : rig.bones) {
        const int index = static_cast<int>(placed.size());
        const BonePose& own = pose.bones[index];
        // Relies on parents coming before their children in the rig; otherwise `placed` would have
        // no entry for the parent yet.
        const PlacedBone parent = bone.parent < 0 ? PlacedBone{drawingToNode} : placed[bone.parent];
        placed.push_back({parent.place * rig.Joint(pose, index),
                          own.shown ? parent.alpha * Clamp01(own.alpha) : 0,
                          own.depth == Depth::asDrawn ? parent.depth : own.depth,
                          parent.additive || bone.additive});
    }
    return placed;
}

}  // namespace

FigureView::FigureView(const Figure& figure, int skin, const Pose& pose,
                       const Affine& drawingToNode) {
    std::vector<PlacedBone> bones = PlaceBones(figure.rig, pose, drawingToNode);
    const auto add = [&](const Picture& picture, const PlacedBone& bone, const Affine& onBone) {
        if (!picture) return;
        // Read from right to left: the picture is turned into drawing space, put in its place on
        // the bone, then moved with the bone.
        const Affine place = bone.place * onBone * pictureToDrawing;
        pieces.push_back({&picture, place, bone.alpha, bone.additive});
    };
    const auto dress = [&](int bone) {
        for (const Figure::Skin::Piece& piece : figure.skins[skin].pieces) {
            if (piece.bone != bone) continue;
            add(piece.picture, bones[bone], piece.place);
            // Set even if the piece had no picture to add, so such a piece hides the bone's own
            // parts.
            bones[bone].dressed = true;
        }
    };

    pieces.reserve(figure.parts.size());
    // One pass for each depth, which keeps the drawing order among parts of the same depth.
    for (const Depth depth : {Depth::behind, Depth::asDrawn, Depth::front}) {
        for (const Figure::Part& part : figure.parts) {
            // Has to be a reference: `dress` changes the bone, and the check after it must see
            // that.
            const PlacedBone& bone = bones[part.bone];
            if (bone.depth != depth || bone.alpha == 0 || bone.dressed) continue;
            if (skin >= 0) dress(part.bone);
            if (!bone.dressed) add(part.picture, bone, {});
        }
    }
}

Rect FigureView::Bounds() const {
    if (pieces.empty()) return {};
    // Starts inside out, so the first corner sets both ends. The early return keeps these
    // infinities from getting out.
    Rect bounds{Vec2(INFINITY), Vec2(-INFINITY)};
    for (const Piece& piece : pieces) {
        const auto [low, high] = piece.picture->Ink();
        // All four corners are needed, since a turned picture may have its extremes at any of
        // them.
        for (const Vec2 corner : {low, high, Vec2(low.x, high.y), Vec2(high.x, low.y)}) {
            bounds.min = glm::min(bounds.min, piece.place.Point(corner));
            bounds.max = glm::max(bounds.max, piece.place.Point(corner));
        }
    }
    return bounds;
}

Paint FigureView::PaintOf(const Piece& piece, Paint paint) {
    paint.color.a *= piece.alpha;
    if (piece.additive) paint.blend = Blend::add;
    return paint;
}

void FigureView::Draw(Painter& painter, Paint paint, const Look& look) const {
    // The bounds are those of the whole figure, not of each piece, and are worked out only for a
    // look that is meshed.
    const Rect bounds = look.IsMeshed() ? Bounds() : Rect{};
    for (const Piece& piece : pieces)
        DrawWithLook(painter, *piece.picture, piece.place, PaintOf(piece, paint), look, bounds);
}

void FigureView::DrawMoved(Painter& painter, Paint paint, const Affine& move) const {
    for (const Piece& piece : pieces)
        painter.Draw(*piece.picture, move * piece.place, PaintOf(piece, paint));
}

}  // namespace korvel
