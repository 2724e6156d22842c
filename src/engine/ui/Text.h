#pragma once

#include <optional>
#include <string>

#include "engine/ui/Terms.h"
#include "engine/ui/Widget.h"
#include "engine/ui/text/TextLayout.h"

namespace korvel {

/// Rich text (see `ParseMarkup`) that wraps and shrinks to fit the node's rectangle. Its own
/// lengths are drawing units, in the world too.
class Text : public Widget {
public:
    void Fields(FieldVisitor& field) override;
    void Arrange() override;
    void Draw(Painter& painter) override;

    /// Shows markup as it is, in every language.
    void SetText(std::string markup);
    /// For text from outside, in which nothing counts as a tag.
    void SetPlainText(std::string_view plain) { SetText(EscapeMarkup(plain)); }
    /// Shows a term, and follows the language from then on.
    void SetTerm(std::string newTerm, TermParameters newParameters = {});
    /// Changes one parameter of the term that is shown.
    void SetParameter(const std::string& name, std::string value);

    const std::string& Term() const { return term; }
    /// What it says in the current language, tags included.
    std::string Markup() const;
    /// What a reader sees: no tags and no icons.
    std::string PlainText() const;

    const TextLayout& Layout();
    /// Whether it is cut even at its smallest size.
    bool Overflows() { return Layout().overflowed; }

    TextStyle style;
    VerticalAlign verticalAlign = VerticalAlign::middle;
    /// Limits a text whose node has no width of its own; 0 does not.
    float maxWidth = 0;
    float outline = 0;
    Color outlineColor{0.082f, 0.059f, 0.141f};
    /// The colour at the baseline, where `color` is that at the top of the capitals.
    std::optional<Color> gradient;

private:
    /// What a layout was made for.
    struct Conditions {
        bool operator==(const Conditions&) const = default;

        TextStyle style;
        Vec2 room{0};
        Language language = Language::English;
    };

    Vec2 Room() const;
    void DrawOutline(Painter& painter, const Affine& place) const;
    void DrawLetters(Painter& painter, const Affine& place) const;

    std::string text;
    std::string term;
    TermParameters parameters;
    TextLayout layout;
    std::optional<Conditions> laidOutFor;
};

}  // namespace korvel
