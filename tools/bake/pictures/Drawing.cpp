/*
 * Parses an SVG, checks its structure and hands out its elements and numbers. The constructor
 * works in a fixed order: it parses the text, reads the view box, gathers the elements and ids,
 * tests the attributes against them and measures the filters last. ElementsWith, Point and Box
 * then answer from the parsed document. A fault carries a line that LineAt counts in the source
 * text.
 */
#include "bake/pictures/Drawing.h"

#include <fmt/core.h>

#include "bake/Fault.h"
#include "engine/base/Strings.h"

namespace korvel::bake {
namespace {

constexpr std::string_view numberSeparators = ", \t\r\n";

/// The id in `href="#id"` or in `url(#id)`; empty for any other attribute.
std::string_view ReferencedId(pugi::xml_attribute attribute) {
    const std::string_view value = attribute.value();
    if (std::string_view(attribute.name()).ends_with("href") && value.starts_with('#'))
        return value.substr(1);
    constexpr std::string_view opening = "url(#";
    if (!value.starts_with(opening)) return {};
    // In `url(#a)` the closing bracket stands at 6, so the length is 6 - 5 = 1. Without a bracket,
    // find gives npos and substr stops at the end of the value.
    return value.substr(opening.size(), value.find(')') - opening.size());
}

}  // namespace

// Keeps a reference to `source`, which must outlive the drawing, since Fail reads its file and
// text later.
Drawing::Drawing(const Source& source) : source(source), buffer(source.text) {
    // Naming UTF-8 keeps pugixml from converting the text into a buffer of its own, where the
    // names would no longer give offsets into `buffer`.
    const pugi::xml_parse_result result = document.load_buffer_inplace(
        buffer.data(), buffer.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) throw Fault{{source.file, LineAt(result.offset)}, "XML", result.description()};
    if (std::string_view(Root().name()) != "svg") Fail(Root(), Root().name(), "expected <svg>");

    const std::optional<Rect> box = Box(Root(), "viewBox");
    if (!box) Fail(Root(), "viewBox", "is missing");
    viewBox = *box;

    Collect(Root());
    // Waits until Collect is done, because a reference may point to an id further down.
    for (const pugi::xml_node element : elements) CheckAttributes(element);
    MeasureFilters();
}

std::vector<pugi::xml_node> Drawing::ElementsWith(const char* attribute) const {
    std::vector<pugi::xml_node> found;
    for (const pugi::xml_node element : elements) {
        if (element.attribute(attribute)) found.push_back(element);
    }
    return found;
}

std::optional<Vec2> Drawing::Point(pugi::xml_node element, const char* attribute) const {
    const auto numbers = Numbers<2>(element, attribute);
    if (!numbers) return std::nullopt;
    return Vec2((*numbers)[0], (*numbers)[1]);
}

std::optional<Rect> Drawing::Box(pugi::xml_node element, const char* attribute) const {
    const auto numbers = Numbers<4>(element, attribute);
    if (!numbers) return std::nullopt;
    const auto [x, y, width, height] = *numbers;
    if (width <= 0 || height <= 0) Fail(element, attribute, "needs a width and a height");
    return Rect{{x, y}, {x + width, y + height}};
}

void Drawing::Fail(pugi::xml_node element, const char* attribute, std::string reason) const {
    const pugi::xml_attribute blamed = element.attribute(attribute);
    // Parsing in place leaves names where they stood in the text, so the distance from the start
    // of the buffer is an offset in the source.
    const char* name = blamed ? blamed.name() : element.name();
    throw Fault{{source.file, LineAt(name - buffer.data())}, attribute, std::move(reason)};
}

void Drawing::Collect(pugi::xml_node element) {
    elements.push_back(element);
    const pugi::xml_attribute id = element.attribute("id");
    if (id && !ids.insert(id.value()).second)
        Fail(element, "id", fmt::format("\"{}\" is already taken", id.value()));
    for (const pugi::xml_node child : element.children()) {
        if (child.type() == pugi::node_element) Collect(child);
    }
}

void Drawing::CheckAttributes(pugi::xml_node element) const {
    for (const pugi::xml_attribute attribute : element.attributes()) {
        const char* name = attribute.name();
        // A lookup by name finds the first match, so a second attribute of that name differs from
        // it.
        if (element.attribute(name) != attribute) Fail(element, name, "given twice");
        const std::string_view id = ReferencedId(attribute);
        if (!id.empty() && !ids.contains(id))
            Fail(element, name, fmt::format("nothing has the id \"{}\"", id));
        if (std::string_view(name).starts_with("data-")) CheckDataAttribute(element, name);
    }
}

void Drawing::CheckDataAttribute(pugi::xml_node element, const char* attribute) const {
    const std::string_view name = attribute;
    const bool isPicture = element == Root() || element.attribute("data-frame");
    const bool isBone = element.attribute("data-pivot");
    if (name == "data-origin" || name == "data-slice" || name == "data-resolution") {
        if (!isPicture) Fail(element, attribute, "belongs on the root or beside a data-frame");
    } else if (name == "data-hidden" || name == "data-blend") {
        if (!isBone) Fail(element, attribute, "belongs beside a data-pivot");
    } else if (name != "data-frame" && name != "data-pivot") {
        Fail(element, attribute, "there is no such attribute");
    } else if (element != Root() && !element.attribute("id")) {
        // Only data-frame and data-pivot get this far. The id goes into the picture's name or
        // becomes the bone's; the root goes by the drawing's name.
        Fail(element, attribute, "its group needs an id");
    }
}

void Drawing::MeasureFilters() {
    constexpr float deviationsReached = 3;
    constexpr float allowanceForOffsets = 8;
    for (const pugi::xml_node blur : ElementsWith("stdDeviation")) {
        for (const auto text : Split(blur.attribute("stdDeviation").value(), numberSeparators)) {
            const float reach = deviationsReached * ParseNumber<float>(text).value_or(0);
            // Deviations of 2 and 4 reach 3 * 2 + 8 = 14 and 3 * 4 + 8 = 20, and 20 stays. Without
            // any blur the reach is 0.
            filterReach = std::max(filterReach, reach + allowanceForOffsets);
        }
    }
}

std::vector<float> Drawing::ReadNumbers(pugi::xml_node element, const char* attribute,
                                        size_t count) const {
    std::vector<float> numbers;
    for (const auto text : Split(element.attribute(attribute).value(), numberSeparators)) {
        const std::optional<float> number = ParseNumber<float>(text);
        // NaN must stop here, since the comparisons in Box would let it through.
        if (!number || !std::isfinite(*number))
            Fail(element, attribute, fmt::format("\"{}\" is not a number", text));
        numbers.push_back(*number);
    }
    // Numbers copies the result into an array of exactly `count` floats.
    if (numbers.size() != count) {
        Fail(element, attribute,
             count == 1 ? "expected one number" : fmt::format("expected {} numbers", count));
    }
    return numbers;
}

int Drawing::LineAt(ptrdiff_t offset) const {
    // Counts in the source, because parsing in place has altered the buffer.
    const std::string_view before = std::string_view(source.text).substr(0, offset);
    return 1 + static_cast<int>(std::ranges::count(before, '\n'));
}

}  // namespace korvel::bake
