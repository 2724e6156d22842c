#include "engine/base/Fields.h"

#include <fmt/core.h>

namespace korvel {

void VisitField(FieldVisitor& field, int& value) {
    // The visitor handles whole numbers as 64 bits, so one that does not fit an `int` is reported
    // and the old value stays.
    int64_t wide = value;
    field.Value(wide);
    if (std::in_range<int>(wide)) {
        value = static_cast<int>(wide);
    } else {
        field.Fail("the number is too large");
    }
}

void VisitField(FieldVisitor& field, Vec2& value) {
    std::array pair{value.x, value.y};
    VisitField(field, pair);
    value = {pair[0], pair[1]};
}

void VisitField(FieldVisitor& field, Color& value) {
    std::string text;
    if (!field.IsReading()) {
        // Rounding to bytes loses a little: 0.5 is written as 80, which is 128 of 255.
        const auto byte = [](float channel) { return std::lround(Clamp01(channel) * 255); };
        text = fmt::format("#{:02x}{:02x}{:02x}{:02x}", byte(value.r), byte(value.g), byte(value.b),
                           byte(value.a));
    }
    field.Value(text, Names::Nothing);
    if (!field.IsReading()) return;
    if (const std::optional<Color> color = Color::Parse(text)) {
        value = *color;
    } else {
        field.Fail("expected a colour like #rrggbb or #rrggbbaa");
    }
}

void VisitField(FieldVisitor& field, Scale& scale) {
    // A writer gets its 2 back and so writes both axes. A reader that finds a length of 1 takes
    // that number for both, so 3 becomes 3 by 3.
    if (field.BeginList(2) != 1) return VisitField(field, scale.factors);
    field.Value(scale.factors.x);
    scale.factors.y = scale.factors.x;
}

bool BeginFixedList(FieldVisitor& field, size_t length) {
    const size_t found = field.BeginList(length);
    if (found == length) return true;
    field.Fail(fmt::format("expected {} values, found {}", length, found));
    // The list is already ended on failure, so a caller ends it only after true.
    field.EndList();
    return false;
}

}  // namespace korvel
