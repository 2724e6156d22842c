/*
 * Turns pairs of names and values into a form body and back, splitting at the separators before
 * decoding, so that encoded ones stay inside their name or value.
 */
#include "engine/io/http/Form.h"

#include <fmt/core.h>

#include "engine/base/Strings.h"

namespace korvel {
namespace {

bool IsUnreserved(char c) {
    const bool isLetter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    const bool isDigit = c >= '0' && c <= '9';
    return isLetter || isDigit || c == '-' || c == '.' || c == '_' || c == '~';
}

std::string PercentDecode(std::string_view text) {
    std::string decoded;
    for (size_t i = 0; i < text.size(); ++i) {
        unsigned char byte = 0;
        const char* digits = text.data() + i + 1;
        // A percent sign without two hexadecimal digits after it is kept as it stands: "%41" gives
        // "A", but "%4" and "%zz" stay unchanged.
        if (text[i] == '%' && i + 2 < text.size() &&
            std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            decoded += static_cast<char>(byte);
            i += 2;
        } else {
            // A plus means a blank in a form. PercentEncode writes a blank as %20 and a plus as
            // %2B, so both survive the round trip.
            decoded += text[i] == '+' ? ' ' : text[i];
        }
    }
    return decoded;
}

}  // namespace

std::string PercentEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        if (IsUnreserved(c)) {
            encoded += c;
        } else {
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return encoded;
}

std::string EncodeForm(const Form& form) {
    std::string body;
    for (const auto& [name, value] : form) {
        if (!body.empty()) body += '&';
        body += PercentEncode(name) + '=' + PercentEncode(value);
    }
    return body;
}

Form DecodeForm(std::string_view body) {
    Form form;
    for (const std::string_view field : Split(body, "&")) {
        const size_t equals = field.find('=');
        const std::string_view value =
            equals == std::string_view::npos ? "" : field.substr(equals + 1);
        // Only the first equals sign divides, so "a=b=c" gives "a" and "b=c"; without one, the
        // whole field is the name.
        form.emplace_back(PercentDecode(field.substr(0, equals)), PercentDecode(value));
    }
    return form;
}

}  // namespace korvel
