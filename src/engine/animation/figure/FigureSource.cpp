/*
 * Collects the definitions of a .figure file and of the files it includes into one list with a
 * single entry for each tag and name. Gather walks a root element, following an include at the
 * point where it stands, and Define lets a later definition replace an earlier one. A figure can
 * thus include shared definitions and then override some of them. Only pointers are kept, so the
 * elements that the finder gives must outlive the source.
 */
#include "engine/animation/figure/FigureSource.h"

#include <algorithm>

#include "engine/base/Strings.h"

namespace korvel {
namespace {

// Springs have no name and are told apart by their bone, so a bone has one spring at most.
std::string_view NamingAttribute(const XmlElement& definition) {
    return definition.tag == "spring" ? "bone" : "name";
}

std::string_view NameOf(const XmlElement& definition) {
    return definition.Get(NamingAttribute(definition));
}

bool Lists(std::string_view names, std::string_view name) {
    return std::ranges::count(Split(names), name) > 0;
}

}  // namespace

FigureSource::FigureSource(const std::string& name, const Finder& find) : file(name + ".figure") {
    if (const XmlElement* root = find(name)) Gather(*root, find);
}

void FigureSource::Gather(const XmlElement& root, const Finder& find) {
    if (root.tag != "figure") ContentError(root.place, root.tag, "expected figure");
    ExpectOnly(root, "drawing", "include limb spring trail skin pose clip");
    // Holds the roots being read right now, from the outermost file inwards. Since a root is taken
    // out again at the end, a file may be included twice side by side, but not from within itself.
    open.insert(&root);
    for (const XmlElement& child : root.children) {
        if (child.tag == "include") {
            Include(child, find);
        } else if (Require(child, NamingAttribute(child))) {
            Define(child);
        }
    }
    open.erase(&root);
}

void FigureSource::Include(const XmlElement& include, const Finder& find) {
    ExpectOnly(include, "file");
    const XmlAttribute* name = Require(include, "file");
    if (!name) return;
    const XmlElement* root = find(ResolveName(name->value, name->place.file));
    if (!root) return Fail(*name, fmt::format("there is no figure file \"{}\"", name->value));
    // Compares pointers, so the finder must give the same root each time it is asked for the same
    // file.
    if (open.contains(root)) return Fail(*name, "a file cannot include itself");
    Gather(*root, find);
}

void FigureSource::Define(const XmlElement& definition) {
    const XmlElement* earlier = Find(definition.tag, NameOf(definition));
    if (!earlier) return definitions.push_back(&definition);
    // A file that is included twice brings the very same element again, which is no fault. Two
    // different elements in one file are reported, and the later one still wins.
    if (earlier != &definition && earlier->place.file == definition.place.file) {
        Fail(*definition.Find(NamingAttribute(definition)),
             fmt::format("line {} has a {} of this name", earlier->place.line, earlier->tag));
    }
    // Replaces in place, which keeps the order of first mention: if "walk" and "run" are included
    // and "walk" is then redefined, "walk" stays first.
    std::ranges::replace(definitions, earlier, &definition);
}

std::vector<const XmlElement*> FigureSource::All(std::string_view tag) const {
    std::vector<const XmlElement*> found = definitions;
    std::erase_if(found, [&](const XmlElement* definition) { return definition->tag != tag; });
    return found;
}

const XmlElement* FigureSource::Find(std::string_view tag, std::string_view name) const {
    for (const XmlElement* definition : definitions) {
        if (definition->tag == tag && NameOf(*definition) == name) return definition;
    }
    return nullptr;
}

void FigureSource::Fail(const XmlAttribute& attribute, std::string_view reason) {
    // Goes by the attribute alone, so a second reason for the same attribute is not reported
    // either.
    if (!failed.insert(&attribute).second) return;
    // A fault in a shared file may show up with one figure only, so the report names that figure.
    const std::string includer = IsShared(attribute.place) ? " (included by " + file + ")" : "";
    ContentError(attribute.place, attribute.name, std::string(reason) + includer);
}

// Only reports; the element is still read by the caller afterwards.
void ExpectOnly(const XmlElement& element, std::string_view attributes, std::string_view children) {
    for (const XmlAttribute& attribute : element.attributes) {
        if (Lists(attributes, attribute.name)) continue;
        ContentError(attribute.place, attribute.name,
                     fmt::format("{} has no such field, only: {}", element.tag, attributes));
    }
    for (const XmlElement& child : element.children) {
        if (Lists(children, child.tag)) continue;
        ContentError(child.place, child.tag, fmt::format("{} has no such element", element.tag));
    }
}

const XmlAttribute* Require(const XmlElement& element, std::string_view attribute) {
    const XmlAttribute* found = element.Find(attribute);
    if (!found) ContentError(element.place, attribute, fmt::format("{} needs it", element.tag));
    return found;
}

// The words are views into `text`, so they must not be kept longer than it.
std::vector<std::string_view> Words(std::string_view text) {
    return Split(text, ", \t\r\n");
}

}  // namespace korvel
