#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/Service.h"
#include "engine/io/BakedContent.h"
#include "engine/io/Xml.h"

namespace korvel {

struct Figure;

/// The figures among the resources, each read on first use and kept from then on.
class FigureLibrary : public Service<FigureLibrary> {
public:
    FigureLibrary();
    ~FigureLibrary();

    /// Nothing when there is no such figure. A file that is only there to be included is none.
    static const Figure* Find(const std::string& name);

    /// Takes a .figure file from a text instead of a resource, and perhaps its drawing too.
    static void Define(const std::string& name, std::string text,
                       std::optional<BakedRig> drawing = {});

private:
    std::unique_ptr<Figure> Load(const std::string& name);
    const XmlElement* FindFile(const std::string& name);
    std::optional<BakedRig> FindDrawing(const std::string& name) const;

    std::map<std::string, std::optional<XmlElement>> files;
    std::map<std::string, BakedRig> definedDrawings;
    std::map<std::string, std::unique_ptr<Figure>> figures;
};

}  // namespace korvel
