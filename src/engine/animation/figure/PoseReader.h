#pragma once

#include <set>

#include "engine/animation/figure/FigureSource.h"
#include "engine/animation/figure/Rig.h"

namespace korvel {

/// Lays what a `pose` or `key` element says over a pose.
class PoseReader {
public:
    PoseReader(FigureSource& source, const Rig& rig) : source(source), rig(rig) {}

    /// Whether the key has a pose or adjusts one, rather than only firing something.
    static bool IsPosed(const XmlElement& key);

    void Apply(const XmlElement& element, Pose& pose);

private:
    void ApplyBases(const XmlAttribute& names, Pose& pose);
    void ApplyBone(const XmlAttribute& attribute, Pose& pose);
    void ApplyLimb(const XmlAttribute& attribute, Pose& pose);
    void ApplyList(const XmlAttribute& list, Pose& pose);
    void FreeLimbsOf(int bone, Pose& pose) const;
    bool Carries(const Limb& limb, int bone) const;
    int FindBone(const XmlAttribute& attribute, std::string_view name);

    FigureSource& source;
    const Rig& rig;
    std::set<const XmlElement*> open;
};

}  // namespace korvel
