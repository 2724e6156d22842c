/*
 * Steps registered behaviours from one place instead of each having its own update. The manager
 * puts a member into the first bucket with room and opens another when all are full, so the 21st
 * member starts a second bucket. Each bucket is a component on a child node and steps its own
 * members.
 */
#include "game/core/services/ManagerUpdate.h"

#include <algorithm>

#include "game/core/services/LongLived.h"

namespace korvel {

REGISTER_COMPONENT(ManagerUpdate);

bool UpdateControl::Holds(const OverridableBehaviour1& member) const {
    return std::ranges::any_of(regularArray, [&](const auto& held) { return held == &member; });
}

bool UpdateControl::AddScript(OverridableBehaviour1& member) {
    if (regularArray.size() >= maxImplement) return false;
    regularArray.emplace_back(member);
    return true;
}

void UpdateControl::RemoveScript(const OverridableBehaviour1& member) {
    std::erase_if(regularArray, [&](const auto& held) { return held == &member; });
}

void UpdateControl::Update() {
    // The size is read anew on every pass, because starts and steps may add or remove members.
    // Iterators would not survive that.
    for (size_t i = 0;; ++i) {
        // What was spawned earlier in this frame must have started before its first step.
        Scene::Current().RunStarts();
        if (i >= regularArray.size()) return;
        OverridableBehaviour1* member = regularArray[i].get();
        // An inactive member is skipped but keeps its place in the order.
        if (member && member->node().IsActive()) member->UpdateMe1();
    }
}

void ManagerUpdate::OnCreate() {
    BecomeLongLived(Ins, *this);
}

void ManagerUpdate::AddScript(OverridableBehaviour1& member) {
    // A member that is already held is ignored; otherwise it would be stepped twice a frame.
    if (std::ranges::any_of(updateControl,
                            [&](const auto& bucket) { return bucket->Holds(member); }))
        return;
    for (const Ref<UpdateControl>& bucket : updateControl) {
        if (bucket->AddScript(member)) return;
    }
    updateControl.emplace_back(Scene::Create("UpdateControl", &node()).Add<UpdateControl>());
    updateControl.back()->AddScript(member);
}

void ManagerUpdate::RemoveScript(const OverridableBehaviour1& member) {
    // An emptied bucket stays, and later members fill it again.
    for (const Ref<UpdateControl>& bucket : updateControl) bucket->RemoveScript(member);
}

}  // namespace korvel
