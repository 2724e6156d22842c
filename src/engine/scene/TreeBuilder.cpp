/*
 * Builds nodes and components from an XML tree in two passes. `BuildNode` first makes the whole
 * hierarchy and queues every component together with its element; `Build` then fills the
 * components in that order. A component can therefore refer by path to a node that stands later in
 * the tree. The queue points into the XML, which must stay in place until `Build` returns.
 */
#include "engine/scene/TreeBuilder.h"

#include "engine/io/XmlReader.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace korvel {
namespace {

class ComponentReader : public XmlReader {
public:
    ComponentReader(const XmlElement& element, Node& owner) : XmlReader(element), owner(owner) {}

    // Paths start from the node that holds the component, not from the root of the tree.
    Node* FindNode(std::string_view path) override { return owner.Resolve(path); }

private:
    Node* Owner() const override { return &owner; }

    Node& owner;
};

/// A point of a rectangle, by name or as two fractions.
struct RectPoint {
    Vec2 fraction{0.5f};
};

void VisitField(FieldVisitor& field, RectPoint& point) {
    static constexpr std::array<std::string_view, 9> names{"bottom-left", "bottom", "bottom-right",
                                                           "left",        "center", "right",
                                                           "top-left",    "top",    "top-right"};
    std::string text;
    field.Value(text, Names::Nothing);
    const auto index = std::ranges::find(names, text) - names.begin();
    // Text that is none of the names is read again, as two fractions.
    if (index == std::ssize(names)) return VisitField(field, point.fraction);
    // The names run from left to right in rows from the bottom up, so the index holds column and
    // row: "top" is 7, which gives column 1 and row 2, and so the fraction (0.5, 1).
    point.fraction = Vec2(index % 3, index / 3) / 2.0f;
}

struct NodeAttributes {
    void Fields(FieldVisitor& field) {
        Scale scale{node.scale};
        PhysicsLayer layer;
        RectPoint anchor;
        field("name", node.name);
        field("active", active);
        field("tag", node.tag);
        field("layer", layer);
        field("position", node.position);
        field("angle", node.angle);
        field("scale", scale);
        field("flipped", node.flipped);
        field("size", node.size);
        field("stretch", node.stretch);
        field("anchor", anchor);
        // The pivot starts out as the anchor that was just read, and keeps that value unless it
        // has an attribute of its own. The anchor must be read first.
        RectPoint pivot = anchor;
        field("pivot", pivot);
        node.scale = scale.factors;
        node.layer = layer.number;
        node.anchor = anchor.fraction;
        node.pivot = pivot.fraction;
    }

    Node& node;
    bool active = true;
};

}  // namespace

std::unique_ptr<Node> TreeBuilder::Build(const XmlElement& tree, bool inspect) {
    TreeBuilder builder;
    std::unique_ptr<Node> root = builder.BuildNode(tree);
    for (const auto& [component, element] : builder.unfilled) {
        ComponentReader(*element, component->node()).Read(*component);
    }
    if (!inspect) return root;
    // A second walk, so that each `Problem` is asked when all components of the tree are filled,
    // not just its own.
    for (const auto& [component, element] : builder.unfilled) {
        const std::string problem = component->Problem();
        if (!problem.empty()) ContentError(element->place, element->tag, problem);
    }
    return root;
}

std::unique_ptr<Node> TreeBuilder::BuildNode(const XmlElement& element) {
    auto node = std::make_unique<Node>("");
    NodeAttributes attributes{*node};
    // The reader gets a copy without the children, because those are nodes and components, handled
    // below, and not fields of this node.
    const XmlElement childless{element.tag, element.attributes, {}, element.place};
    XmlReader(childless).Read(attributes);
    node->activeSelf = attributes.active;

    for (const XmlElement& child : element.children) {
        if (child.tag == "node") {
            BuildNode(child).release()->Attach(*node);
        } else if (std::unique_ptr<Component> component = MakeComponent(child.tag)) {
            // Both addresses outlast the loop: the node owns its components through pointers, and
            // `child` belongs to the caller's tree, not to the copy above.
            unfilled.push_back({&node->Add(std::move(component)), &child});
        } else {
            // An unknown component is reported and left out; the rest of the tree is still built.
            ContentError(child.place, child.tag, "there is no such component");
        }
    }
    return node;
}

}  // namespace korvel
