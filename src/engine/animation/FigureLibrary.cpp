/*
 * Turns named figure files and their drawings into figures, and keeps them. Find asks Load once
 * for each name, and Load joins the parsed file from FindFile with the drawing from FindDrawing,
 * where what Define was given comes before the resources. Define must come before the first Find
 * of a name, since a result already kept, even a null one, is not read again.
 */
#include "engine/animation/FigureLibrary.h"

#include "engine/animation/figure/FigureReader.h"
#include "engine/io/ContentRule.h"
#include "engine/io/Json.h"

namespace korvel {
namespace {

const std::string ending = ".figure";

const ContentRule figuresAreSound([] {
    for (const std::string& file : Resources::List(ending))
        FigureLibrary::Find(file.substr(0, file.size() - ending.size()));
});

}  // namespace

// Defined here, where Figure is a complete type, as the map of unique_ptr needs that to destroy
// its elements.
FigureLibrary::FigureLibrary() = default;
FigureLibrary::~FigureLibrary() = default;

const Figure* FigureLibrary::Find(const std::string& name) {
    FigureLibrary& library = Current();
    const auto [entry, isNew] = library.figures.try_emplace(name);
    if (isNew) entry->second = library.Load(name);
    return entry->second.get();
}

void FigureLibrary::Define(const std::string& name, std::string text,
                           std::optional<BakedRig> drawing) {
    Current().files[name] = ParseXml(std::move(text), name + ending);
    if (drawing) Current().definedDrawings[name] = std::move(*drawing);
}

std::unique_ptr<Figure> FigureLibrary::Load(const std::string& name) {
    const XmlElement* root = FindFile(name);
    const XmlAttribute* borrowed = root ? root->Find("drawing") : nullptr;
    // Without a `drawing` attribute the figure takes the drawing of its own name, even if it has
    // no .figure file. Only a borrowed drawing that is missing is reported.
    const std::optional<BakedRig> drawing =
        FindDrawing(borrowed ? ResolveName(borrowed->value, borrowed->place.file) : name);
    if (!drawing) {
        if (borrowed) ContentError(borrowed->place, "drawing", "there is no such drawing");
        return nullptr;
    }
    FigureSource source(name, [this](const std::string& file) { return FindFile(file); });
    return std::make_unique<Figure>(ReadFigure(*drawing, source));
}

const XmlElement* FigureLibrary::FindFile(const std::string& name) {
    const auto [entry, isNew] = files.try_emplace(name);
    if (isNew) {
        if (std::optional<std::string> text = Resources::Read(name + ending))
            entry->second = ParseXml(std::move(*text), name + ending);
    }
    // The pointer stays valid while includes add further files, since std::map does not move its
    // elements.
    return entry->second ? &*entry->second : nullptr;
}

std::optional<BakedRig> FigureLibrary::FindDrawing(const std::string& name) const {
    if (definedDrawings.contains(name)) return definedDrawings.at(name);
    const std::optional<std::string> text = Resources::Read(name + ".rig");
    return text ? FromJson<BakedRig>(*text) : std::nullopt;
}

}  // namespace korvel
