#pragma once

#include <vector>

#include "game/core/services/OverridableBehaviour1.h"

namespace korvel {

/// A bucket of members, stepped in the order in which they came. When one leaves during the step,
/// the member that moves into its place misses that frame.
class UpdateControl : public Component {
public:
    static constexpr size_t maxImplement = 20;

    bool Holds(const OverridableBehaviour1& member) const;
    /// False when the bucket is full.
    bool AddScript(OverridableBehaviour1& member);
    void RemoveScript(const OverridableBehaviour1& member);

private:
    void Update() override;

    std::vector<Ref<OverridableBehaviour1>> regularArray;
};

/// The central update loop. It keeps its members in buckets, which fill from the front.
class ManagerUpdate : public Component {
public:
    static inline Ref<ManagerUpdate> Ins;

    void AddScript(OverridableBehaviour1& member);
    void RemoveScript(const OverridableBehaviour1& member);

private:
    void OnCreate() override;

    std::vector<Ref<UpdateControl>> updateControl;
};

}  // namespace korvel
