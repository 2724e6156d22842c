#pragma once

#include "engine/base/Environment.h"

namespace korvel::MyUtils {

/// Whether the device has any network; no connection is tried.
inline bool IsInternetAvailable() {
    return Environment::Current().IsReachable();
}

}  // namespace korvel::MyUtils
