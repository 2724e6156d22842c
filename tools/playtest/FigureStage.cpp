/*
 * Finds or makes the tree on which a figure can be shown alone. A name is tried as a tree, then as
 * a figure that some tree with shapes uses, and last as a bare figure from the library. A found
 * tree is copied and stripped of behaviour before it is returned.
 */
#include "playtest/FigureStage.h"

#include "engine/animation/AnimatedFigure.h"
#include "engine/animation/BonePin.h"
#include "engine/animation/FigureLibrary.h"
#include "engine/physics/Collider.h"
#include "engine/scene/TreeLibrary.h"
#include "playtest/Command.h"

namespace korvel {
namespace {

// Searches depth first, the element itself included, and gives null if there is none.
const XmlElement* FirstWithTag(const XmlElement& element, std::string_view tag) {
    if (element.tag == tag) return &element;
    for (const XmlElement& child : element.children) {
        if (const XmlElement* found = FirstWithTag(child, tag)) return found;
    }
    return nullptr;
}

// Gives an empty name for a missing tree, one that is not a node, or one without a figure, so
// callers need no checks of their own. The name is resolved against the file that it was written
// in.
std::string FigureOf(const XmlElement* tree) {
    if (!tree || tree->tag != "node") return {};
    const XmlElement* skeleton = FirstWithTag(*tree, "AnimatedFigure");
    const XmlAttribute* name = skeleton ? skeleton->Find("figure") : nullptr;
    return name ? ResolveName(name->value, name->place.file) : "";
}

const XmlElement* FindTree(const std::string& figureOrTree) {
    TreeLibrary& trees = TreeLibrary::Current();
    if (!FigureOf(trees.Find(figureOrTree)).empty()) return trees.Find(figureOrTree);
    for (const std::string& file : Resources::List(".xml")) {
        const XmlElement* tree = trees.Find(file.substr(0, file.rfind('.')));
        if (FigureOf(tree) != figureOrTree) continue;
        if (FirstWithTag(*tree, "Box") || FirstWithTag(*tree, "Circle")) return tree;
    }
    return nullptr;
}

// Makes a component of the tag just to ask for its class, so new kinds of graphics and colliders
// are kept without a list here.
bool IsBehaviour(const XmlElement& element) {
    if (element.tag == "node" || element.tag == "Animator") return false;
    const std::unique_ptr<Component> component = MakeComponent(element.tag);
    return !dynamic_cast<Graphic*>(component.get()) && !dynamic_cast<Collider*>(component.get()) &&
           !dynamic_cast<BonePin*>(component.get());
}

void DropBehaviour(XmlElement& node) {
    std::erase_if(node.children, IsBehaviour);
    for (XmlElement& child : node.children) {
        if (child.tag == "node") DropBehaviour(child);
    }
}

}  // namespace

XmlElement FigureStage(const std::string& figureOrTree) {
    if (const XmlElement* found = FindTree(figureOrTree)) {
        // Copied, because stripping changes the tree in place and the library's own must stay
        // whole.
        XmlElement tree = *found;
        DropBehaviour(tree);
        return tree;
    }
    if (!FigureLibrary::Find(figureOrTree)) throw Failure("there is no figure " + figureOrTree);
    const XmlElement skeleton{.tag = "AnimatedFigure", .attributes = {{"figure", figureOrTree}}};
    return {.tag = "node", .children = {skeleton}};
}

}  // namespace korvel
