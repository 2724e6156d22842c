#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace korvel {

/// Names with their values, in the order in which they are sent.
using Form = std::vector<std::pair<std::string, std::string>>;

/// Makes any text safe as one piece of an address or a form.
std::string PercentEncode(std::string_view text);

/// "name=value&name=value"
std::string EncodeForm(const Form& form);
/// A percent sign that begins no escape stands for itself.
Form DecodeForm(std::string_view body);

}  // namespace korvel
