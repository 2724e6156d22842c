#pragma once

#include <functional>

#include "engine/base/Ref.h"

namespace korvel {

/// An answer that comes later, from the network, an ad or a purchase. It cannot be made without an
/// owner, and does nothing once that is gone:
///     server.GetTime({*this, [this](const std::string& now) { ... }});
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(Object& owner, std::function<void(Args...)> function)
        : owner(owner), function(std::move(function)) {}

    /// Whether one was given, even if its owner has gone since.
    explicit operator bool() const { return function != nullptr; }

    void operator()(Args... args) const {
        if (owner && function) function(args...);
    }

private:
    Ref<Object> owner;
    std::function<void(Args...)> function;
};

}  // namespace korvel
