#pragma once

namespace korvel {

namespace detail {
inline int currentRun = 0;
}

/// A static value that is as new at every start of the engine. Tests and the playtest driver
/// relaunch the game within one process, where a plain static would carry over.
template <class T>
class RunLocal {
public:
    T& operator*() {
        if (run != detail::currentRun) {
            run = detail::currentRun;
            value = T{};
        }
        return value;
    }
    T* operator->() { return &**this; }

private:
    T value{};
    int run = 0;
};

}  // namespace korvel
