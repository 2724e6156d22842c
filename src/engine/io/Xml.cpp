/*
 * Turns XML text into a tree of XmlElements that own their strings, so the tree outlives the
 * parser and its text. The line ends are noted first, then pugixml parses the text, and Convert
 * copies the nodes recursively. Only elements and attributes are kept; text between tags is
 * dropped.
 */
#include "engine/io/Xml.h"

#include <algorithm>
#include <pugixml.hpp>

namespace korvel {
namespace {

/// Parses in place, so that the address of a name tells its line.
class Parser {
public:
    Parser(std::string source, const std::string& file) : text(std::move(source)), file(file) {
        // This must come before parsing, which rewrites the text in place and may alter its line
        // breaks.
        for (size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\n') lineEnds.push_back(static_cast<ptrdiff_t>(i));
        }
    }

    std::optional<XmlElement> Parse() {
        pugi::xml_document document;
        // Naming UTF-8 keeps pugixml from converting into another buffer, where names would no
        // longer point into text.
        const pugi::xml_parse_result result = document.load_buffer_inplace(
            text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
        if (result) return Convert(document.document_element());
        ContentError(PlaceAt(result.offset), "XML", result.description());
        return std::nullopt;
    }

private:
    Place PlaceAt(ptrdiff_t offset) const {
        return {file, 1 + static_cast<int>(std::ranges::lower_bound(lineEnds, offset) -
                                           lineEnds.begin())};
    }

    XmlElement Convert(pugi::xml_node source) const {
        XmlElement element{source.name(), {}, {}, PlaceAt(source.name() - text.data())};
        // Trees stay loaded, so each list is given just the room it needs.
        element.attributes.reserve(std::ranges::distance(source.attributes()));
        element.children.reserve(std::ranges::count_if(source.children(), [](pugi::xml_node child) {
            return child.type() == pugi::node_element;
        }));
        for (const pugi::xml_attribute attribute : source.attributes()) {
            const Place place = PlaceAt(attribute.name() - text.data());
            // The repeated attribute is reported but still added; Find returns the first.
            if (element.Find(attribute.name()))
                ContentError(place, attribute.name(), "given twice");
            element.attributes.push_back({attribute.name(), attribute.value(), place});
        }
        for (const pugi::xml_node child : source.children()) {
            if (child.type() == pugi::node_element) element.children.push_back(Convert(child));
        }
        return element;
    }

    std::string text;
    FileName file;
    std::vector<ptrdiff_t> lineEnds;
};

}  // namespace

const XmlAttribute* XmlElement::Find(std::string_view name) const {
    const auto found = std::ranges::find(attributes, name, &XmlAttribute::name);
    return found == attributes.end() ? nullptr : &*found;
}

std::string_view XmlElement::Get(std::string_view name) const {
    const XmlAttribute* attribute = Find(name);
    // An attribute with an empty value gives the same result as an absent one; Find tells them
    // apart.
    return attribute ? std::string_view(attribute->value) : std::string_view();
}

std::optional<XmlElement> ParseXml(std::string text, const std::string& file) {
    return Parser(std::move(text), file).Parse();
}

}  // namespace korvel
