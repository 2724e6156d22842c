#pragma once

#include <functional>
#include <vector>

#include "engine/base/Ref.h"

namespace korvel {

using Action = std::function<void()>;

/// A list of callbacks, each of which lasts as long as its owner. A callback may connect and
/// disconnect others; that takes effect from the next emission.
template <class... Args>
class Signal {
public:
    void Connect(Object& owner, std::function<void(Args...)> callback) {
        std::erase_if(slots, [](const Slot& slot) { return !slot.owner; });
        slots.push_back({owner, std::move(callback)});
    }

    void Disconnect(const Object& owner) {
        std::erase_if(slots, [&](const Slot& slot) { return slot.owner == &owner; });
    }

    void DisconnectAll() { slots.clear(); }

    /// Whether any callback may be told, so that a sender can skip making what nobody hears.
    bool IsHeard() const { return !slots.empty(); }

    void Emit(Args... args) const {
        for (const Slot& slot : std::vector(slots)) {
            if (slot.owner) slot.callback(args...);
        }
    }

private:
    struct Slot {
        Ref<Object> owner;
        std::function<void(Args...)> callback;
    };

    std::vector<Slot> slots;
};

}  // namespace korvel
