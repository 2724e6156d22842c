#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Fields.h"
#include "engine/io/Resources.h"

namespace korvel {

namespace detail {

using Visit = std::function<void(FieldVisitor&)>;

std::string WriteJson(const Visit& visit);
bool ReadJson(std::string_view text, const Visit& visit);
bool ReadTable(const std::string& name, const Visit& visit);

}  // namespace detail

/// Compact, in declaration order, with enumerations as integers.
template <class T>
std::string ToJson(const T& value) {
    return detail::WriteJson(
        [&](FieldVisitor& field) { VisitField(field, const_cast<T&>(value)); });
}

/// For text from outside. An absent or null key keeps its default and an unknown one is ignored;
/// malformed text or a value of the wrong type gives nothing.
template <class T>
std::optional<T> FromJson(std::string_view text) {
    T value{};
    if (!detail::ReadJson(text, [&](FieldVisitor& field) { VisitField(field, value); }))
        return std::nullopt;
    return value;
}

/// Reads the shipped table "<name>.json". Anything wrong or unknown in it, and any `Fail` from the
/// record's `Fields`, is reported as a content error with its line.
template <class T>
T LoadTable(const std::string& name) {
    T value{};
    detail::ReadTable(name, [&](FieldVisitor& field) { VisitField(field, value); });
    return value;
}

/// Where a path such as "items/3/id" leads in the table "<name>.json", or as near as it gets. It
/// is for the `ContentError` of a rule that spans tables, and reads the file again.
Place PlaceInTable(const std::string& name, std::string_view path);

}  // namespace korvel
