/*
 * Finds trees by name and lays each out once. `ReadFileOf` and `Define` put parsed trees into
 * `sources`; `Find` overlays one on an empty element and moves the result to `laidOut`. On the
 * way, `ApplyUses` calls `Find` again for the trees it is built on, so laying out is recursive,
 * and `inProgress` stops a tree that leads back to itself. A pointer from `Find` holds until
 * `Define` is called for that name.
 */
#include "engine/scene/TreeLibrary.h"

#include <algorithm>

#include "engine/base/Strings.h"

namespace korvel {
namespace {

void OverlayAttributes(XmlElement& base, const XmlElement& top) {
    for (const XmlAttribute& attribute : top.attributes) {
        // By now `Overlay` has applied the `use`. Left out of the result, it cannot be applied
        // again when another tree uses this one.
        if (top.tag == "node" && attribute.name == "use") continue;
        std::erase_if(base.attributes,
                      [&](const XmlAttribute& old) { return old.name == attribute.name; });
        base.attributes.push_back(attribute);
    }
}

void OverlayComponent(XmlElement& base, const XmlElement& top) {
    OverlayAttributes(base, top);
    // The tags differ when `top` extends its counterpart. A Button that extends Control turns the
    // Control of the base into a Button, which keeps the attributes it doesn't override.
    if (base.tag != top.tag) {
        base.tag = top.tag;
        base.place = top.place;
        std::erase_if(base.attributes, [](const auto& old) { return old.name == "extends"; });
    }
    // Children of a component are replaced by tag, as a group: if the base has three of one tag
    // and `top` has one, only that one remains. Tags that `top` doesn't mention stay.
    std::erase_if(base.children, [&](const XmlElement& old) {
        return std::ranges::find(top.children, old.tag, &XmlElement::tag) != top.children.end();
    });
    base.children.insert(base.children.end(), top.children.begin(), top.children.end());
}

/// What in `base` a child of the element laid over it merges with.
XmlElement* FindCounterpart(XmlElement& base, const XmlElement& child) {
    if (child.tag != "node") {
        const std::string_view tag = child.Find("extends") ? child.Get("extends") : child.tag;
        const auto found = std::ranges::find(base.children, tag, &XmlElement::tag);
        return found == base.children.end() ? nullptr : &*found;
    }
    const std::string_view name = child.Get("name");
    // A node without a name merges with nothing, and is always added.
    if (name.empty()) return nullptr;
    // Searches level by level, so the nearest node of that name wins, and a tree can change a
    // deeply nested node without repeating the path to it.
    std::vector<XmlElement*> queue{&base};
    for (size_t i = 0; i < queue.size(); ++i) {
        for (XmlElement& candidate : queue[i]->children) {
            if (candidate.tag != "node") continue;
            if (candidate.Get("name") == name) return &candidate;
            queue.push_back(&candidate);
        }
    }
    return nullptr;
}

XmlElement EmptyLike(const XmlElement& element) {
    return {element.tag, {}, {}, element.place};
}

/// A laid-out tree is kept while the game runs: the room its lists grew into goes.
void Tighten(XmlElement& element) {
    element.attributes.shrink_to_fit();
    element.children.shrink_to_fit();
    for (XmlElement& child : element.children) Tighten(child);
}

}  // namespace

const XmlElement* TreeLibrary::Find(const std::string& name) {
    if (const auto found = laidOut.find(name); found != laidOut.end()) return &found->second;
    ReadFileOf(name);
    const auto source = sources.find(name);
    if (source == sources.end()) return nullptr;

    XmlElement tree = EmptyLike(source->second);
    inProgress.insert(name);
    Overlay(tree, source->second);
    inProgress.erase(name);
    // The iterator is still good after the nested calls of `Find`, as a map's iterators survive
    // when other entries come and go.
    sources.erase(source);
    Tighten(tree);
    return &laidOut.emplace(name, std::move(tree)).first->second;
}

void TreeLibrary::Define(const std::string& name, std::string text) {
    // Noted before parsing, so a file with broken XML is not read again on each lookup.
    filesRead.insert(name);
    laidOut.erase(name);
    std::optional<XmlElement> root = ParseXml(std::move(text), name + ".xml");
    if (!root) return;
    if (root->tag != "styles") {
        sources[name] = std::move(*root);
        return;
    }
    for (XmlElement& style : root->children) {
        // The style "red" in the file "ui/buttons" is found as "ui/buttons/red".
        const std::string styleName = fmt::format("{}/{}", name, style.Get("name"));
        sources[styleName] = std::move(style);
    }
}

void TreeLibrary::ReadFileOf(const std::string& name) {
    // "ui/buttons/red" may be a file of its own or a style in "ui/buttons", and the file of its
    // own is tried first. A name without a slash yields itself here.
    const std::string styleFile = name.substr(0, name.rfind('/'));
    for (const std::string& file : {name, styleFile}) {
        if (sources.contains(name) || filesRead.contains(file)) continue;
        if (auto text = Resources::Read(file + ".xml")) Define(file, std::move(*text));
    }
}

void TreeLibrary::Overlay(XmlElement& base, const XmlElement& top) {
    // What is used goes in first, so that the element's own attributes and children win over it.
    if (const XmlAttribute* use = top.Find("use")) ApplyUses(base, *use);
    OverlayAttributes(base, top);

    // Additions wait, so that a child never merges with its own sibling.
    std::vector<XmlElement> additions;
    for (const XmlElement& child : top.children) {
        XmlElement* target = FindCounterpart(base, child);
        // A new child is laid over an empty element instead of being copied, so that its own `use`
        // is applied too. The pointer serves for this turn only, as the next addition may move the
        // list.
        if (!target) target = &additions.emplace_back(EmptyLike(child));
        if (child.tag == "node") {
            Overlay(*target, child);
        } else {
            OverlayComponent(*target, child);
        }
    }
    std::ranges::move(additions, std::back_inserter(base.children));
}

void TreeLibrary::ApplyUses(XmlElement& base, const XmlAttribute& use) {
    // The trees are laid over each other in the order written, so where two set the same
    // attribute, the later one wins.
    for (const std::string_view written : Split(use.value)) {
        const std::string name = ResolveName(written, use.place.file);
        // If A uses B and B uses A, the error comes up while B is laid out, and B goes on without
        // A.
        if (inProgress.contains(name)) {
            ContentError(use.place, "use", fmt::format("\"{}\" ends up using itself", name));
        } else if (const XmlElement* tree = Find(name)) {
            used.insert(name);
            Overlay(base, *tree);
        } else {
            ContentError(use.place, "use", fmt::format("there is no tree \"{}\"", name));
        }
    }
}

}  // namespace korvel
