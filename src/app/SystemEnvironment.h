#pragma once

#include "engine/base/Environment.h"

namespace korvel {

/// This computer's clock and network.
class SystemEnvironment : public Environment {
public:
    int64_t LocalSeconds() const override;
    bool IsReachable() const override;

    /// A server in this process can be reached with no network at all.
    bool hasLocalServer = false;
};

}  // namespace korvel
