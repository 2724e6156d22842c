#pragma once

#include <cstdint>

#include "engine/base/Service.h"

namespace korvel {

/// What the game asks of the world outside it. The window supplies the real one; tests and the
/// playtest driver supply one that they control. It outlives the engine.
class Environment : public Service<Environment> {
public:
    virtual ~Environment() = default;

    /// What the calendar and clock on the wall show, as seconds since 1970-01-01 00:00.
    virtual int64_t LocalSeconds() const = 0;
    /// Whether there is any network; no connection is tried.
    virtual bool IsReachable() const = 0;
};

/// An environment whose clock moves only when it is told to.
class SimulatedEnvironment : public Environment {
public:
    int64_t LocalSeconds() const override { return static_cast<int64_t>(localSeconds); }
    bool IsReachable() const override { return reachable; }

    /// Starts at noon on Monday, 5 January 2026.
    double localSeconds = 1767614400;
    bool reachable = true;
};

}  // namespace korvel
