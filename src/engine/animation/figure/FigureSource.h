#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/io/Xml.h"

namespace korvel {

/// The definitions of a .figure file and of all that it includes, the last of each name.
class FigureSource {
public:
    /// Gives the root of a .figure file by its name, or nothing.
    using Finder = std::function<const XmlElement*(const std::string&)>;

    FigureSource(const std::string& name, const Finder& find);

    /// In the order in which their names first came up.
    std::vector<const XmlElement*> All(std::string_view tag) const;
    const XmlElement* Find(std::string_view tag, std::string_view name) const;

    /// Whether this was written in an included file, which may name what the figure lacks.
    bool IsShared(const Place& place) const { return place.file != file; }
    /// Reports a fault once, however many keys lead to it.
    void Fail(const XmlAttribute& attribute, std::string_view reason);

private:
    void Gather(const XmlElement& root, const Finder& find);
    void Include(const XmlElement& include, const Finder& find);
    void Define(const XmlElement& definition);

    std::string file;
    std::vector<const XmlElement*> definitions;
    std::set<const XmlElement*> open;
    std::set<const XmlAttribute*> failed;
};

/// Reports each attribute and child element that is not among the blank-separated names.
void ExpectOnly(const XmlElement& element, std::string_view attributes,
                std::string_view children = {});
/// Reports it when it is missing.
const XmlAttribute* Require(const XmlElement& element, std::string_view attribute);
/// The names or numbers in a list, which blanks or commas separate.
std::vector<std::string_view> Words(std::string_view text);

}  // namespace korvel
