/*
 * Keeps one list of arrangers and runs it from the deepest node upwards, so that a parent measures
 * children that are already sized. `KeepArranged` adds to the list, and `SettleAll` drops what is
 * gone or no longer live.
 */
#include "engine/ui/layout/Arranger.h"

#include <algorithm>

#include "engine/base/RunLocal.h"
#include "engine/scene/Component.h"

namespace korvel {
namespace {

struct Enlisted {
    Ref<Component> component;
    Arranger* arranger = nullptr;
    int depth = 0;
};

RunLocal<std::vector<Enlisted>> arrangers;

/// The second settles what depends on an outer size, and the rows that a list made in the first.
constexpr int passes = 2;

int DepthOf(const Node& node) {
    return node.Parent() ? DepthOf(*node.Parent()) + 1 : 0;
}

}  // namespace

void Arranger::KeepArranged(Component& self) {
    if (!std::exchange(enlisted, true)) arrangers->push_back({self, this});
}

void Arranger::SettleAll() {
    for (int pass = 0; pass < passes; ++pass) {
        std::erase_if(*arrangers, [](const Enlisted& entry) {
            // The bare pointer is touched only while the component exists. Clearing the flag lets
            // a later `KeepArranged` enlist it again.
            if (entry.component) entry.arranger->enlisted = entry.component->IsLive();
            return !entry.component || !entry.arranger->enlisted;
        });
        // Taken anew in each pass, since a node may have got another parent.
        for (Enlisted& entry : *arrangers) entry.depth = DepthOf(entry.component->node());
        std::ranges::stable_sort(*arrangers, std::greater(), &Enlisted::depth);
        // Goes over a copy, because an `Arrange` may enlist others and so move the list's storage.
        // Those wait for the next pass.
        for (const Enlisted& entry : std::vector(*arrangers)) entry.arranger->Arrange();
    }
}

}  // namespace korvel
