#pragma once

#include "engine/base/Log.h"

namespace korvel {

/// Base of a class that exists once while the engine runs. Its owner makes and steps it; everyone
/// else uses its static functions, which reach the instance through `Current`.
template <class T>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    static bool Exists() { return current != nullptr; }

    static T& Current() {
        if (!current) Log::Fatal(__PRETTY_FUNCTION__);
        return static_cast<T&>(*current);
    }

protected:
    Service() { current = this; }
    ~Service() { current = nullptr; }

private:
    static inline Service* current = nullptr;
};

}  // namespace korvel
