#pragma once

#include <vector>

#include "bake/pictures/Cutout.h"
#include "engine/io/BakedContent.h"

namespace korvel::bake {

/// Finds the bones of a figure's drawing, and the parts that they carry.
class FigureCutter {
public:
    explicit FigureCutter(const Drawing& drawing);

    const BakedRig& Rig() const { return rig; }
    const std::vector<Cutout>& Parts() const { return parts; }

private:
    void VisitChildren(pugi::xml_node group, int bone);
    void VisitBone(pugi::xml_node group, int parent);
    BakedRig::Bone ReadBone(pugi::xml_node group, int parent) const;
    void AddShape(pugi::xml_node shape, int bone);
    void RefuseTransform(pugi::xml_node group) const;

    const Drawing& drawing;
    BakedRig rig;
    std::vector<Cutout> parts;
};

}  // namespace korvel::bake
