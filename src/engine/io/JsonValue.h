#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvel {

/// Parsed JSON, with members in the order of the text. Records go through Json.h; this is for
/// text whose keys are not known beforehand.
struct JsonValue {
    enum class Kind { Null, Boolean, Integer, Real, String, List, Object };

    Kind kind = Kind::Null;
    /// What an object calls this member.
    std::string key;
    /// A string's content, or a number or boolean as written.
    std::string text;
    std::vector<JsonValue> children;
    int line = 0;

    /// The first member of this name, if this is an object that has one.
    const JsonValue* Find(std::string_view name) const;
};

struct JsonError {
    int line = 0;
    std::string reason;
};

/// Nothing for malformed text, which includes invalid UTF-8 and nesting deeper than 64.
std::optional<JsonValue> ParseJson(std::string_view text, JsonError* error = nullptr);

/// Parses a shipped file, given with its ending; a missing or malformed one is a content error.
std::optional<JsonValue> ParseJsonResource(const std::string& file);

}  // namespace korvel
