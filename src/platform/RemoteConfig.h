#pragma once

#include <map>
#include <string>

#include "engine/base/Callback.h"
#include "engine/base/Service.h"

namespace korvel {

enum class FetchStatus { success, throttled, error, pending };

/// Texts that the publisher can change without a new release. Answers come on the main thread, in a
/// later frame. The game reads values through `API::RemoteValue`.
class RemoteConfig : public Service<RemoteConfig> {
public:
    using Values = std::map<std::string, std::string>;

    /// Answers whether the service can be used on this device.
    virtual void CheckDependencies(Callback<bool> onAnswer) = 0;
    virtual void SetDefaults(Values defaults) = 0;
    /// Always asks anew. What it brings counts only after `Activate`.
    virtual void Fetch(Callback<FetchStatus> onDone) = 0;
    virtual void Activate() = 0;
    /// The activated value, or else the default, or else nothing.
    virtual std::string Get(const std::string& key) const = 0;

protected:
    /// Its owner destroys it as the class it is.
    ~RemoteConfig() = default;
};

}  // namespace korvel
