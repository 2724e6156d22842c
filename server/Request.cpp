/*
 * Reads fields from a posted form and throws a Refusal for an unfit one, so callers can use the
 * results unchecked.
 */
#include "server/Request.h"

#include <algorithm>

#include "engine/base/Strings.h"

namespace korvel::server {

bool Request::Has(std::string_view name) const {
    return std::ranges::find(form, name, &Form::value_type::first) != form.end();
}

std::string Request::Text(std::string_view name, size_t maxBytes) const {
    const auto field = std::ranges::find(form, name, &Form::value_type::first);
    if (field == form.end()) return {};
    // A zero byte would cut the text short wherever it is later read as a C string.
    if (field->second.size() > maxBytes || field->second.find('\0') != std::string::npos)
        throw Refusal{};
    return field->second;
}

std::string Request::Required(std::string_view name, size_t maxBytes) const {
    std::string text = Text(name, maxBytes);
    if (text.empty()) throw Refusal{};
    return text;
}

int Request::Number(std::string_view name, int min, int max) const {
    const std::optional<int> number = ParseNumber<int>(Text(name));
    // Both limits are allowed. Negative numbers are refused unless the caller passes a lower
    // minimum, as Boards::UpdateRating does.
    if (!number || *number < min || *number > max) throw Refusal{};
    return *number;
}

}  // namespace korvel::server
