#pragma once

#include <array>
#include <optional>
#include <pugixml.hpp>
#include <set>
#include <string>
#include <vector>

#include "bake/Source.h"
#include "engine/base/Math.h"

namespace korvel::bake {

/// An SVG file whose structure is sound. Whatever finds a fault in it throws a `Fault`.
class Drawing {
public:
    explicit Drawing(const Source& source);

    std::string Name() const { return source.Name(); }
    pugi::xml_node Root() const { return document.document_element(); }
    Rect ViewBox() const { return viewBox; }
    /// How far a filter may carry ink, in drawing units.
    float FilterReach() const { return filterReach; }

    /// In document order.
    std::vector<pugi::xml_node> ElementsWith(const char* attribute) const;

    /// Nothing when the attribute is absent.
    template <size_t count>
    std::optional<std::array<float, count>> Numbers(pugi::xml_node element,
                                                    const char* attribute) const {
        if (!element.attribute(attribute)) return std::nullopt;
        std::array<float, count> numbers;
        std::ranges::copy(ReadNumbers(element, attribute, count), numbers.begin());
        return numbers;
    }
    std::optional<Vec2> Point(pugi::xml_node element, const char* attribute) const;
    std::optional<Rect> Box(pugi::xml_node element, const char* attribute) const;

    /// Blames the attribute's line, or the element's if it has no such attribute.
    [[noreturn]] void Fail(pugi::xml_node element, const char* attribute, std::string reason) const;

private:
    void Collect(pugi::xml_node element);
    void CheckAttributes(pugi::xml_node element) const;
    void CheckDataAttribute(pugi::xml_node element, const char* attribute) const;
    void MeasureFilters();
    std::vector<float> ReadNumbers(pugi::xml_node element, const char* attribute,
                                   size_t count) const;
    int LineAt(ptrdiff_t offset) const;

    const Source& source;
    /// Parsed in place, so that the address of a name tells its line.
    std::string buffer;
    pugi::xml_document document;
    std::vector<pugi::xml_node> elements;
    std::set<std::string_view> ids;
    Rect viewBox;
    float filterReach = 0;
};

}  // namespace korvel::bake
