/*
 * Measures letters, breaks them into lines and sets the lines in a block, at ever smaller sizes
 * until they fit. Measures are in sizes, so the paragraphs are built once, and each try divides
 * the room by the size instead of measuring again. `Of` drives this: `ParagraphsOf` once, then
 * `Wrap` if the style asks for it and `Cut` for each size, and `Place` for the size that is kept.
 */
#include "engine/ui/text/TextLayout.h"

#include "engine/ui/text/Fonts.h"

namespace korvel {
namespace {

constexpr char32_t ellipsis = 0x2026;
/// In sizes. Outlines would close up the gaps between the words of a title.
constexpr float narrowestBlank = 0.25f;
/// So that a text fits the very room that it asked for.
constexpr float tolerance = 0.01f;

/// A letter with its measures in sizes.
struct Measured {
    Letter letter;
    Font font = Font::body;
    // Goes before the letter, against its left neighbour.
    float kerning = 0;
    float advance = 0;
};

using Line = std::vector<Measured>;

Font FontFor(const Letter& letter, Font font) {
    // The title face's digits hang below the line.
    if (font == Font::title && letter.code >= '0' && letter.code <= '9') return Font::number;
    // Bold moves one step up in weight: body to bold, and bold to number. The other fonts have no
    // heavier form here and stay as they are.
    if (letter.bold && font == Font::body) return Font::bold;
    return letter.bold && font == Font::bold ? Font::number : font;
}

void Append(Line& line, Letter letter, Font baseFont) {
    const Font font = FontFor(letter, baseFont);
    if (letter.icon) {
        const Vec2 shape = letter.icon.Frame().Size();
        // An icon of 48 by 32 has an aspect of 1.5 and so advances by 1.8 sizes. One without
        // height counts as square.
        const float aspect = shape.y > 0 ? shape.x / shape.y : 1;
        return line.push_back({letter, font, 0, TextLayout::iconHeight * aspect});
    }
    Typeface& face = Fonts::Face(font);
    letter.code = face.Drawable(letter.code);
    // Kerning pairs exist only within one face, so a change of font or an icon breaks the chain.
    const bool kerns = !line.empty() && line.back().font == font && !line.back().letter.icon;
    const float kerning = kerns ? face.Kerning(line.back().letter.code, letter.code) : 0;
    const float least = letter.code == ' ' ? narrowestBlank : 0;
    line.push_back({letter, font, kerning, std::max(least, face.Advance(letter.code))});
}

std::vector<Line> ParagraphsOf(std::span<const Letter> letters, Font font) {
    // Starting with one paragraph gives an empty text one empty line, which `Cut` and `Place`
    // count on.
    std::vector<Line> paragraphs(1);
    for (const Letter& letter : letters) {
        if (letter.code == '\n') {
            paragraphs.emplace_back();
        } else {
            Append(paragraphs.back(), letter, font);
        }
    }
    return paragraphs;
}

bool IsBlank(const Measured& measured) {
    return measured.letter.code == ' ';
}

float WidthOf(std::span<const Measured> letters) {
    float width = 0;
    for (const Measured& measured : letters) width += measured.kerning + measured.advance;
    return width;
}

/// How many letters fit the width; at least one.
size_t FittingCount(std::span<const Measured> letters, float width) {
    size_t count = 0;
    while (count < letters.size() && (width -= WidthOf(letters.subspan(count, 1))) >= 0) ++count;
    // At least one, so that wrapping moves on even where not a single letter fits. This holds for
    // an empty span too, so callers must deal with that themselves.
    return std::max<size_t>(count, 1);
}

/// Where the first line of the letters ends. A word longer than a line is split only if allowed.
size_t LineEnd(std::span<const Measured> letters, float width, bool splitsWords) {
    const size_t fitting = FittingCount(letters, width);
    if (fitting >= letters.size()) return letters.size();
    // Starts at the first letter that does not fit, since a blank there means that the word before
    // it just fits. For `ab cd` with room for four letters it goes back from 4 to the blank at 2.
    for (size_t end = fitting; end > 0; --end) {
        if (IsBlank(letters[end])) return end;
    }
    if (splitsWords) return fitting;
    // The search skips the first letter, as a leading blank would give an empty line and `Wrap`
    // would never end. Without a blank, the line takes all the rest.
    return static_cast<size_t>(std::ranges::find_if(letters.subspan(1), IsBlank) - letters.begin());
}

std::vector<Line> Wrap(const std::vector<Line>& paragraphs, float width, bool splitsWords) {
    std::vector<Line> lines;
    for (std::span<const Measured> rest : paragraphs) {
        // Runs at least once, so that an empty paragraph still takes up a line.
        do {
            const std::span<const Measured> line = rest.first(LineEnd(rest, width, splitsWords));
            lines.emplace_back(line.begin(), line.end());
            // Blanks after the break are dropped, so the next line starts with a word and trailing
            // blanks make no line of their own.
            rest = rest.subspan(line.size());
            while (!rest.empty() && IsBlank(rest.front())) rest = rest.subspan(1);
        } while (!rest.empty());
    }
    return lines;
}

void EndInEllipsis(Line& line, float width, Font font) {
    const float room = width - Fonts::Face(font).Advance(ellipsis);
    // An empty line is left alone, because `FittingCount` would return one and the resize would
    // add a letter from nowhere.
    if (!line.empty()) line.resize(FittingCount(line, room));
    while (!line.empty() && IsBlank(line.back())) line.pop_back();
    const auto color = line.empty() ? std::nullopt : line.back().letter.color;
    Append(line, {.code = ellipsis, .color = color}, font);
}

/// Cuts the lines to a room given in sizes, and tells whether that was needed.
bool Cut(std::vector<Line>& lines, Vec2 room, const TextStyle& style) {
    // The first line needs one size of height and each further one the line spacing. A room of 3.6
    // at spacing 1.25 gives 2.08, so three lines stay. An infinite room never cuts, and so never
    // reaches the cast.
    const float furtherLines = std::max(0.0f, (room.y - 1) / style.lineSpacing);
    bool cut = static_cast<float>(lines.size() - 1) > furtherLines;
    if (cut) {
        lines.resize(static_cast<size_t>(furtherLines) + 1);
        EndInEllipsis(lines.back(), room.x, style.font);
    }
    for (Line& line : lines) {
        // Lines that were not wrapped, or that hold a word left whole, can still be too wide.
        if (WidthOf(line) <= room.x) continue;
        EndInEllipsis(line, room.x, style.font);
        cut = true;
    }
    return cut;
}

TextLayout Place(const std::vector<Line>& lines, const TextStyle& style, float size) {
    TextLayout layout{.size = size, .lines = static_cast<int>(lines.size())};
    const float lineHeight = style.lineSpacing * size;
    layout.extent.y = lineHeight * static_cast<float>(lines.size());
    for (const Line& line : lines)
        layout.extent.x = std::max(layout.extent.x, WidthOf(line) * size);

    const float indent = FractionsOf(style.align, VerticalAlign::middle).x;
    const float capHeight = Fonts::Face(style.font).CapHeight() * size;
    Vec2 pen{0, layout.extent.y - (lineHeight + capHeight) / 2};
    for (const Line& line : lines) {
        pen.x = (layout.extent.x - WidthOf(line) * size) * indent;
        for (const Measured& measured : line) {
            pen.x += measured.kerning * size;
            layout.letters.push_back(
                {measured.letter, measured.font, pen, measured.advance * size});
            pen.x += measured.advance * size;
        }
        pen.y -= lineHeight;
    }
    return layout;
}

}  // namespace

TextLayout TextLayout::Of(std::span<const Letter> letters, const TextStyle& style, Vec2 room) {
    const std::vector<Line> paragraphs = ParagraphsOf(letters, style.font);
    for (float size = style.size;; size = std::max(size - 1, style.minSize)) {
        // The floor of 1 ends the loop even if `minSize` is zero. A `minSize` above the style's
        // size makes the first try the last.
        const bool smallest = size <= std::max(style.minSize, 1.0f);
        const Vec2 inSizes = (room + tolerance) / size;
        // Above the smallest size a long word stays whole and overruns its line, which `Cut`
        // reports, so the text shrinks before any word is split.
        std::vector<Line> lines = style.wrap ? Wrap(paragraphs, inSizes.x, smallest) : paragraphs;
        const bool cut = Cut(lines, inSizes, style);
        // `Cut` never removes the first line, so a room lower than one line needs its own test. At
        // the smallest size the result is kept either way.
        if (!smallest && (cut || inSizes.y < 1)) continue;

        TextLayout layout = Place(lines, style, size);
        layout.overflowed = cut;
        return layout;
    }
}

}  // namespace korvel
