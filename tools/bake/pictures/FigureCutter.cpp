/*
 * Splits a figure's drawing into bones and the parts they carry. The constructor walks the tree
 * once, depth first: VisitChildren sorts the children of a group, VisitBone adds a bone and goes
 * back to VisitChildren for what it holds, and AddShape gathers shapes into cutouts. `rig.parts`
 * refers to these by name, in document order.
 */
#include "bake/pictures/FigureCutter.h"

#include <fmt/core.h>

namespace korvel::bake {
namespace {

constexpr int noBone = -1;

bool IsBone(pugi::xml_node element) {
    return element.attribute("data-pivot");
}

bool IsPicture(pugi::xml_node element) {
    return element.attribute("data-frame");
}

/// Whether it leaves ink where it stands, unlike a gradient or a comment.
bool IsDrawn(pugi::xml_node node) {
    constexpr std::array<std::string_view, 14> drawn{
        "a",    "circle",  "ellipse",  "g",    "image", "line",   "path",
        "rect", "polygon", "polyline", "text", "svg",   "switch", "use"};
    return std::ranges::find(drawn, node.name()) != drawn.end();
}

}  // namespace

FigureCutter::FigureCutter(const Drawing& drawing) : drawing(drawing) {
    if (IsBone(drawing.Root())) drawing.Fail(drawing.Root(), "data-pivot", "belongs on a group");
    VisitChildren(drawing.Root(), noBone);
}

void FigureCutter::VisitChildren(pugi::xml_node group, int bone) {
    for (const pugi::xml_node child : group.children()) {
        // A framed group is left out, as ReadSheet makes a picture of it.
        if (!IsDrawn(child) || IsPicture(child)) continue;
        if (IsBone(child)) {
            VisitBone(child, bone);
        } else if (child.find_node(IsBone)) {
            RefuseTransform(child);
            VisitChildren(child, bone);
        } else if (child.find_node(IsPicture)) {
            VisitChildren(child, bone);
        } else {
            AddShape(child, bone);
        }
    }
}

void FigureCutter::VisitBone(pugi::xml_node group, int parent) {
    if (std::string_view(group.name()) != "g")
        drawing.Fail(group, "data-pivot", "belongs on a group");
    RefuseTransform(group);
    const int bone = static_cast<int>(rig.bones.size());
    // Added before its children are visited, so a parent's index is below theirs.
    rig.bones.push_back(ReadBone(group, parent));

    const ptrdiff_t firstPart = std::ssize(rig.parts);
    VisitChildren(group, bone);
    // A bone without shapes of its own gets a nameless part, ahead of those of the bones inside
    // it, so that each bone has an entry.
    if (std::ranges::count(rig.parts, bone, &BakedRig::Part::bone) == 0)
        rig.parts.insert(rig.parts.begin() + firstPart, {bone, ""});
}

BakedRig::Bone FigureCutter::ReadBone(pugi::xml_node group, int parent) const {
    const std::string_view hidden = group.attribute("data-hidden").as_string("false");
    if (hidden != "true" && hidden != "false")
        drawing.Fail(group, "data-hidden", "expected true or false");
    const std::string_view blend = group.attribute("data-blend").as_string("normal");
    if (blend != "add" && blend != "normal")
        drawing.Fail(group, "data-blend", "expected add or normal");
    return {.name = group.attribute("id").value(),
            .parent = parent,
            .pivot = *drawing.Point(group, "data-pivot"),
            .hidden = hidden == "true",
            .additive = blend == "add"};
}

void FigureCutter::AddShape(pugi::xml_node shape, int bone) {
    if (bone == noBone) drawing.Fail(shape, shape.name(), "is outside every bone");
    // Shapes A and B of one bone, C of another, then D of the first make three parts; joined to A
    // and B, D would lose its place after C.
    const bool continuesRun = !rig.parts.empty() && rig.parts.back().bone == bone;
    if (!continuesRun) {
        // The root lends its frame and size, so all parts match; its own node must leave `shapes`,
        // or each part would show the whole drawing.
        Cutout part = ReadCutout(drawing, drawing.Root());
        part.name += fmt::format("/{}", parts.size());
        part.shapes.clear();
        part.origin = Vec2(0);
        part.needsSilhouette = true;
        rig.parts.push_back({bone, part.name});
        parts.push_back(std::move(part));
    }
    parts.back().shapes.push_back(shape);
}

// Pivots are taken as written, in the root's coordinates, and a transform would move the shapes
// away from them.
void FigureCutter::RefuseTransform(pugi::xml_node group) const {
    if (group.attribute("transform"))
        drawing.Fail(group, "transform", "a bone, or a group that holds one, cannot have any");
}

}  // namespace korvel::bake
