/*
 * Reads enumerator text once into name and value pairs, then scans them in declared order, so the
 * first of two equal values gives the name. The names are views into the declaration, whose text
 * must outlive them.
 */
#include "engine/base/NamedEnum.h"

#include "engine/base/Strings.h"

namespace korvel {

EnumNames::EnumNames(std::string_view declaration) {
    int next = 0;
    for (const std::string_view item : Split(declaration, ",")) {
        const std::vector<std::string_view> sides = Split(item, "=");
        // As in C++, an item without a value follows the one before: "a = 5, b" gives 5 and 6.
        if (sides.size() > 1) next = ParseNumber<int>(sides[1]).value();
        entries.push_back({sides[0], next++});
    }
}

std::string_view EnumNames::NameOf(int value) const {
    for (const Entry& entry : entries) {
        if (entry.value == value) return entry.name;
    }
    return {};
}

std::optional<int> EnumNames::ValueOf(std::string_view name) const {
    for (const Entry& entry : entries) {
        if (entry.name == name) return entry.value;
    }
    return std::nullopt;
}

}  // namespace korvel
