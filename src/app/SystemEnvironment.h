#pragma once

#include "engine/base/Environment.h"

namespace korvel {

/// This computer's clock and network.
class SystemEnvironment : public Environment {
public:
    int64_t LocalSeconds() const override;
    bool IsReachable() const override;
};

}  // namespace korvel
