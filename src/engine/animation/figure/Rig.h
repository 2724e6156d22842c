#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/figure/Pose.h"
#include "engine/base/NamedEnum.h"
#include "engine/io/BakedContent.h"

namespace korvel {

/// The index of the entry with this name, or -1.
template <class Named>
int IndexOf(const std::vector<Named>& list, std::string_view name) {
    const auto found = std::ranges::find(list, name, &Named::name);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

/// Which way the middle joint of a hanging limb points: a knee forward, an elbow back.
NAMED_ENUM(Bend, forward, back);

/// Two bones that reach for a point, and perhaps a foot or a weapon at their end.
struct Limb {
    std::string name;
    int upper = 0;
    int lower = 0;
    int end = -1;
    Vec2 tip{0};
    Bend bend = Bend::forward;
};

/// A figure's bones and limbs, and the geometry of posing them.
struct Rig {
    Pose RestPose() const;

    /// Takes the points of the drawing to where the pose puts them on this bone; -1 is the figure.
    Affine Placement(const Pose& pose, int bone) const;
    /// The same for the bone's own joint alone.
    Affine Joint(const Pose& pose, int bone) const;

    /// Turns the bones of every limb that reaches for something.
    void Reach(Pose& pose) const;
    /// Where only one of two poses has a limb reach, counts its angles from the same full turn as
    /// the other's, so that it swings between them in front of the body and does not unwind.
    void MatchTurns(Pose& first, Pose& second) const;

    std::vector<BakedRig::Bone> bones;
    std::vector<Limb> limbs;
};

}  // namespace korvel
