#pragma once

#include "platform/RemoteConfig.h"
#include "platform/local/LocalService.h"

namespace korvel {

/// Serves `platform/remote.json`, where a value may be written as JSON instead of as a text that
/// holds JSON. With `fail`, or without a network, the fetch fails; with `none` the check does.
class LocalRemoteConfig : public LocalService, public RemoteConfig {
public:
    void CheckDependencies(Callback<bool> onAnswer) override;
    void SetDefaults(Values given) override { defaults = std::move(given); }
    void Fetch(Callback<FetchStatus> onDone) override;
    void Activate() override { active = fetched; }
    std::string Get(const std::string& key) const override;

    /// What the next fetch brings.
    Values published;

private:
    void OnCreate() override;

    Values defaults;
    Values fetched;
    Values active;
};

}  // namespace korvel
