/*
 * Loads the physics and sorting layers once, in the constructor, and then answers look-ups by
 * name. The Find functions return nothing for an unknown name; Physics and Sorting log it and fall
 * back to a default, while the VisitField overloads for single layers report it on the field being
 * read.
 */
#include "engine/scene/Layers.h"

#include "engine/io/XmlReader.h"

namespace korvel {
namespace {

constexpr const char* fileName = "layers.setup";

}  // namespace

void Layers::Definition::Fields(FieldVisitor& field) {
    field("name", name);
    field("number", number);
    field("touches", touches);
    // The number serves as a shift and as an index into a matrix of 32 rows, so 32, say, is
    // reported and replaced by 0.
    if (number < 0 || number > 31) {
        field.Fail("a layer's number is 0 to 31");
        number = 0;
    }
}

void Layers::File::Fields(FieldVisitor& field) {
    field("layer", layers);
    field("sorting", sorting);
}

Layers::Layers() {
    std::optional<std::string> text = Resources::Read(fileName);
    const std::optional<XmlElement> root =
        text ? ParseXml(std::move(*text), fileName) : std::nullopt;
    // Without a readable file no layers touch, and the only sorting layer is "Default".
    if (!root) return;
    XmlReader(*root).Read(file);

    for (const Definition& layer : file.layers) {
        for (const std::string& name : layer.touches) {
            // This goes through Current(), which must already lead to this object while its
            // constructor runs.
            const std::optional<int> other = FindPhysics(name);
            if (!other) {
                ContentError(root->place, "touches", fmt::format("there is no layer \"{}\"", name));
                continue;
            }
            // One layer naming the other is enough: if layer 3 lists layer 5, row 3 gains bit 5
            // and row 5 gains bit 3.
            matrix.at(static_cast<size_t>(layer.number)).bits |= LayerMask::Of(*other).bits;
            matrix.at(static_cast<size_t>(*other)).bits |= LayerMask::Of(layer.number).bits;
        }
    }
}

std::optional<int> Layers::FindPhysics(std::string_view name) {
    const std::vector<Definition>& layers = Current().file.layers;
    const auto found = std::ranges::find(layers, name, &Definition::name);
    return found == layers.end() ? std::nullopt : std::optional(found->number);
}

std::optional<SortingLayer> Layers::FindSorting(std::string_view name) {
    const std::vector<std::string>& order = Current().file.sorting;
    const auto found = std::ranges::find(order, name);
    if (found == order.end()) return std::nullopt;
    // With the order Back, Default, Front the ranks are -1, 0 and 1.
    return SortingLayer{static_cast<int>(found - std::ranges::find(order, "Default"))};
}

int Layers::Physics(std::string_view name) {
    const std::optional<int> layer = FindPhysics(name);
    if (!layer) Log::Error("there is no physics layer \"{}\"", name);
    return layer.value_or(0);
}

SortingLayer Layers::Sorting(std::string_view name) {
    const std::optional<SortingLayer> layer = FindSorting(name);
    if (!layer) Log::Error("there is no sorting layer \"{}\"", name);
    return layer.value_or(SortingLayer{});
}

void VisitField(FieldVisitor& field, LayerMask& mask) {
    std::vector<PhysicsLayer> layers;
    VisitField(field, layers);
    // The list replaces the old mask: layers 2 and 5 give 4 | 32 = 36.
    mask = {};
    for (const PhysicsLayer layer : layers) mask = mask | LayerMask::Of(layer.number);
}

void VisitField(FieldVisitor& field, PhysicsLayer& layer) {
    std::string name;
    field.Value(name, Names::Nothing);
    const std::optional<int> found = Layers::FindPhysics(name);
    // On failure the field keeps the number it had.
    if (!found) return field.Fail(fmt::format("there is no physics layer \"{}\"", name));
    layer.number = *found;
}

void VisitField(FieldVisitor& field, SortingLayer& layer) {
    std::string name;
    field.Value(name, Names::Nothing);
    const std::optional<SortingLayer> found = Layers::FindSorting(name);
    if (!found) return field.Fail(fmt::format("there is no sorting layer \"{}\"", name));
    layer = *found;
}

}  // namespace korvel
