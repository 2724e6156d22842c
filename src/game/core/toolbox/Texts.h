#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/NamedEnum.h"

namespace korvel::Extension {

/// The first run of digits: 12 in "Stage12Level3". 0 when there is none or it is too large.
int ConvertStringToInt(std::string_view text);
std::string RemoveDigits(std::string_view text);
/// Only whether the text begins and ends like an object or a list.
bool IsValidJson(std::string_view text);

}  // namespace korvel::Extension

namespace korvel::MyUtils {

using Extension::ConvertStringToInt;

/// Knows the accented letters of Spanish too.
std::string ToUpper(std::string text);

bool EqualsIgnoringCase(std::string_view a, std::string_view b);

/// The value of this name, whatever its case.
template <NamedEnum T>
std::optional<T> ParseEnum(std::string_view name) {
    for (const EnumNames::Entry& entry : NamesOf(T{}).Entries()) {
        if (EqualsIgnoringCase(entry.name, name)) return static_cast<T>(entry.value);
    }
    return std::nullopt;
}

}  // namespace korvel::MyUtils
