#pragma once

#include <string>

#include "engine/base/Callback.h"
#include "engine/scene/Component.h"

namespace korvel {

struct SocialProfile {
    std::string name;
    /// May be empty.
    std::string email;
    std::string id;
};

/// Logs in at the social network, and asks it who the player is.
class FBLogin : public Component {
public:
    static inline Ref<FBLogin> Ins;

    /// Calls back only with a whole profile. It replaces the callback of a login still under way.
    void Login(Callback<const SocialProfile&> onProfile);

private:
    void OnCreate() override;

    void FetchProfile();

    Callback<const SocialProfile&> handleLoginFbComplete;
};

}  // namespace korvel
