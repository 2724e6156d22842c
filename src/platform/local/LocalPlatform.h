#pragma once

#include "platform/local/LocalAdNetwork.h"
#include "platform/local/LocalLinks.h"
#include "platform/local/LocalPurchases.h"
#include "platform/local/LocalRemoteConfig.h"
#include "platform/local/LocalSocialLogin.h"
#include "platform/local/LocalVideoNetwork.h"

namespace korvel {

/// The local version of every platform service. Tests and scripts choose outcomes here:
///     LocalPlatform::Ins->purchases->outcome = Outcome::accept;
class LocalPlatform : public Component {
public:
    static inline Ref<LocalPlatform> Ins;

    /// Once a run, before the game's own services.
    static LocalPlatform& Launch();

    void Fields(FieldVisitor& field) override;
    /// For both networks.
    void SetAds(Outcome outcome);

    Ref<LocalRemoteConfig> remote;
    Ref<LocalAdNetwork> ads;
    Ref<LocalVideoNetwork> videos;
    Ref<LocalPurchases> purchases;
    Ref<LocalSocialLogin> social;
    Ref<LocalLinks> links;
};

}  // namespace korvel
