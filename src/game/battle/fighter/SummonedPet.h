#pragma once

namespace korvel {

class Node;
struct PetInfo;

/// What the root of a pet's template offers to whoever summons it.
class SummonedPet {
public:
    virtual ~SummonedPet() = default;

    /// Joins the fight beside `hero`, with the stats of `info`.
    virtual void Show(Node& hero, const PetInfo& info, bool isEnemy) = 0;
};

}  // namespace korvel
