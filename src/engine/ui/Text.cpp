/*
 * Turns markup, given directly or through a term, into placed letters and draws them as triangles.
 * `Layout()` is the hub: it keeps the last result, and both the measuring in `Arrange` and the
 * placing in `Draw` go through it. The setters only drop that result, so parsing waits for the
 * next `Layout()`. `DrawOutline` and `DrawLetters` read the kept layout as it is, so `Layout()`
 * must have run before them, as it has in `Draw`.
 */
#include "engine/ui/Text.h"

#include <array>
#include <limits>

#include "engine/ui/text/Fonts.h"
#include "engine/ui/text/Utf8.h"

namespace korvel {
namespace {

/// The height of a capital, in sizes, over which a gradient runs.
constexpr float gradientHeight = 0.72f;

/// Draws a letter in `top`, or running from that down to `bottom` at the baseline.
void DrawGlyph(Painter& painter, const Fonts::Glyph& glyph, const Affine& place, Color bottom,
               Paint top) {
    if (!glyph.picture) return;
    // `x` and `y` run from 0 to 1 and serve both as the place within the glyph's rectangle and as
    // the texture coordinates. The colour follows the height above the baseline: 0.36 gives 0.36 /
    // 0.72 = 0.5, halfway between the two, and what hangs below the baseline stays at `bottom`.
    const auto corner = [&](float x, float y) {
        const Vec2 point = glyph.rect.min + glyph.rect.Size() * Vec2(x, y);
        const Color color = Lerp(bottom, top.color, Clamp01(point.y / gradientHeight));
        return Vertex{place.Point(point), {x, y}, color};
    };
    const std::array quad{corner(0, 0), corner(1, 0), corner(1, 1),
                          corner(0, 0), corner(1, 1), corner(0, 1)};
    painter.Triangles(glyph.picture, quad, top.blend);
}

void DrawIcon(Painter& painter, const TextLayout::Placed& placed, float size, const Affine& place,
              Paint paint) {
    // The pen stands at the icon's left end. Its advance is already in drawing units, while
    // `iconRise` and `iconHeight` are in sizes and need the factor.
    const Vec2 center = placed.pen + Vec2(placed.advance / 2, TextLayout::iconRise * size);
    const Vec2 extent{placed.advance, TextLayout::iconHeight * size};
    painter.Fill(placed.letter.icon, Rect::Around(place.Point(center), place.Vector(extent)),
                 paint);
}

}  // namespace

REGISTER_COMPONENT(Text);

void Text::Fields(FieldVisitor& field) {
    Graphic::Fields(field);
    field("term", term, Names::Term);
    field("text", text);
    field("font", style.font);
    field("size", style.size);
    field("minSize", style.minSize);
    field("lineSpacing", style.lineSpacing);
    field("align", style.align);
    field("wrap", style.wrap);
    field("verticalAlign", verticalAlign);
    field("maxWidth", maxWidth);
    field("outline", outline);
    field("outlineColor", outlineColor);
    field("gradient", gradient);
}

void Text::SetText(std::string markup) {
    // The term must be empty too: while one is shown, `text` is empty, and `SetText("")` would
    // otherwise leave the term standing.
    if (term.empty() && text == markup) return;
    text = std::move(markup);
    term.clear();
    // `Conditions` does not hold the markup, so a change of it has to drop the layout by hand.
    laidOutFor.reset();
}

void Text::SetTerm(std::string newTerm, TermParameters newParameters) {
    if (text.empty() && term == newTerm && parameters == newParameters) return;
    text.clear();
    term = std::move(newTerm);
    parameters = std::move(newParameters);
    laidOutFor.reset();
}

void Text::SetParameter(const std::string& name, std::string value) {
    // Adds the name if it is new. `SetTerm` replaces the whole map, so a parameter set before it
    // is lost.
    parameters[name] = std::move(value);
    laidOutFor.reset();
}

std::string Text::Markup() const {
    return term.empty() ? text : Tr(term, parameters);
}

std::string Text::PlainText() const {
    std::u32string codes;
    for (const Letter& letter : ParseMarkup(Markup())) {
        if (!letter.icon) codes += letter.code;
    }
    return EncodeUtf8(codes);
}

Vec2 Text::Room() const {
    constexpr float endless = std::numeric_limits<float>::infinity();
    Vec2 room = node().Size() / Unit();
    // A free axis must not be limited by the node's present size, which came from the former
    // content: a longer text would wrap within the width of the shorter one.
    if (autoSize.IsFree(node(), 0)) room.x = maxWidth > 0 ? maxWidth : endless;
    if (autoSize.IsFree(node(), 1)) room.y = endless;
    return room;
}

const TextLayout& Text::Layout() {
    // The style is public and the language is global, so both can change without a setter.
    // Comparing them at each call catches that.
    const Conditions now{style, Room(), Terms::CurrentLanguage()};
    if (laidOutFor != now) {
        layout = TextLayout::Of(ParseMarkup(Markup()), style, now.room);
        laidOutFor = now;
    }
    return layout;
}

void Text::Arrange() {
    // With both axes fixed there is nothing to measure, and the layout is left to `Draw`.
    if (autoSize.IsFree(node(), 0) || autoSize.IsFree(node(), 1))
        autoSize.Apply(node(), Layout().extent * Unit());
}

void Text::Draw(Painter& painter) {
    const Rect rect = node().LocalRect();
    // Negative when the text is larger than the rectangle; a centred one then sticks out equally
    // at both sides. With 100 of room and 60 of text, the slack of 40 starts a centred text at 20.
    const Vec2 slack = rect.Size() - Layout().extent * painter.Unit();
    const Vec2 corner = rect.min + slack * FractionsOf(style.align, verticalAlign);
    const Affine place = Affine::Of(corner, 0, Vec2(painter.Unit()));
    // All outlines come before all letters, so that none covers the letter next to it.
    if (outline > 0) DrawOutline(painter, place);
    DrawLetters(painter, place);
}

void Text::DrawOutline(Painter& painter, const Affine& place) const {
    // Outlines overlap and lie under their letters, so they fade sooner than those.
    const Color ink = outlineColor.WithAlpha(outlineColor.a * color.a * color.a);
    // The outline is meant for `style.size` and shrinks along with the text: 4 at size 40 becomes
    // 3 when the layout settles on 30.
    const float thickness = outline * layout.size / style.size;
    for (const TextLayout::Placed& placed : layout.letters) {
        if (placed.letter.icon) continue;
        DrawGlyph(painter, Fonts::GlyphOf(placed.font, placed.letter.code, layout.size, thickness),
                  place * Affine::Of(placed.pen, 0, Vec2(layout.size)), ink, {ink, blend});
    }
}

void Text::DrawLetters(Painter& painter, const Affine& place) const {
    // The text's alpha comes in here alone, and `plain` has an alpha of 1, so that it is not
    // multiplied in twice. Icons get only this shade and not the text's colour.
    const Color shade = Shade().WithAlpha(color.a);
    const Color plain = color.WithAlpha(1);
    for (const TextLayout::Placed& placed : layout.letters) {
        if (placed.letter.icon) {
            DrawIcon(painter, placed, layout.size, place, {shade, blend});
            continue;
        }
        const Color top = placed.letter.color.value_or(plain) * shade;
        // A letter with a colour of its own has it at both ends, so the gradient does not touch
        // it.
        const Color bottom = placed.letter.color.value_or(gradient.value_or(plain)) * shade;
        DrawGlyph(painter, Fonts::GlyphOf(placed.font, placed.letter.code, layout.size, 0),
                  place * Affine::Of(placed.pen, 0, Vec2(layout.size)), bottom, {top, blend});
    }
}

}  // namespace korvel
