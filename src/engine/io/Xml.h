#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/Resources.h"

namespace korvel {

struct XmlAttribute {
    std::string name;
    std::string value;
    Place place;
};

/// An element whose every piece remembers where it was written.
struct XmlElement {
    std::string tag;
    std::vector<XmlAttribute> attributes;
    std::vector<XmlElement> children;
    Place place;

    const XmlAttribute* Find(std::string_view name) const;
    /// Empty when there is no such attribute.
    std::string_view Get(std::string_view name) const;
};

/// The root element. Malformed text is reported as a content error of `file`.
std::optional<XmlElement> ParseXml(std::string text, const std::string& file);

}  // namespace korvel
