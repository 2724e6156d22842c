/*
 * Places a node on a skeleton's bone each time the skeleton signals `posed`, from OnEnable until
 * OnDisable.
 */
#include "engine/animation/BonePin.h"

#include "engine/animation/AnimatedFigure.h"

namespace korvel {

REGISTER_COMPONENT(BonePin);

void BonePin::Fields(FieldVisitor& field) {
    field("skeleton", skeleton);
    field("bone", bone);
    field("point", point);
    field("turns", turns);
}

std::string BonePin::Problem() const {
    const AnimatedFigure* found = FindSkeleton();
    if (!found) return "it needs an AnimatedFigure above it, or one named by skeleton";
    return found->HasBone(bone) ? "" : found->figure + " has no bone \"" + bone + "\"";
}

AnimatedFigure* BonePin::FindSkeleton() const {
    if (skeleton) return skeleton.get();
    return node().Parent() ? node().Parent()->GetInParents<AnimatedFigure>() : nullptr;
}

void BonePin::OnEnable() {
    // Kept in the field, so that OnDisable disconnects from this same skeleton wherever the node
    // has moved in the tree.
    skeleton = FindSkeleton();
    if (!skeleton) return;
    skeleton->posed.Connect(*this, [this] { Follow(); });
    Follow();
}

void BonePin::OnDisable() {
    if (skeleton) skeleton->posed.Disconnect(*this);
}

void BonePin::Follow() {
    const Affine world = skeleton->node().WorldTransform() * skeleton->BonePlacement(bone, point);
    node().SetWorldPosition(world.origin);
    if (!turns) return;
    const Affine parent = node().Parent() ? node().Parent()->WorldTransform() : Affine{};
    // The bone's world x axis as seen from the parent: at 90 degrees under a parent turned by 30,
    // the node's angle is 60.
    node().angle = AngleOf(parent.Inverse().Vector(world.x));
}

}  // namespace korvel
