#pragma once

#include "engine/render/Painter.h"

namespace korvel {

/// Effects on a picture, or on all the parts of a figure. As constructed, it changes nothing.
struct Look {
    void Fields(FieldVisitor& field) {
        field("flash", flash);
        field("dissolve", dissolve);
        field("fade", fade);
        field("shine", shine);
        field("glow", glow);
    }

    bool IsShining() const { return shine > -0.5f && shine < 1.5f; }
    /// Whether `DrawWithLook` needs its `bounds`.
    bool IsMeshed() const { return dissolve > 0 || fade > 0 || IsShining(); }

    /// From 0 to 1, all white.
    float flash = 0;
    /// Burns away in patches, from 0 (whole) to 1 (gone).
    float dissolve = 0;
    /// Thins out in rising streaks, from 0 (whole) to 1 (gone).
    float fade = 0;
    /// Where a slanted gleam lies: 0 at the left, 1 at the right; out of sight at -0.5 and 1.5.
    float shine = -0.5f;
    /// The light at the edge of a dissolve or a fade.
    Color glow{1, 0.7f, 0.35f};
};

/// `Painter::Draw` with effects. They are laid out over `bounds`, in the node's space, so that
/// they run on from one part of a figure to the next.
void DrawWithLook(Painter& painter, const Picture& picture, const Affine& place, Paint paint,
                  const Look& look, Rect bounds);

}  // namespace korvel
