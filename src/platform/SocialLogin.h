#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Service.h"

namespace korvel {

/// A social network's login. Every answer comes in a later frame.
class SocialLogin : public Service<SocialLogin> {
public:
    using Entries = std::map<std::string, std::string>;

    virtual bool IsInitialized() const = 0;
    /// `onGameShown` is told false when the service's own interface covers the game, and true when
    /// that has gone.
    virtual void Initialize(Callback<> onDone, Callback<bool> onGameShown) = 0;
    virtual void ActivateApp() = 0;

    /// Ask `IsLoggedIn` when it answers: the player may have cancelled.
    virtual void LogIn(const std::vector<std::string>& permissions, Callback<> onAnswer) = 0;
    virtual bool IsLoggedIn() const = 0;
    /// A GET such as "/me?fields=id,name,email". A failed one has no entries.
    virtual void Query(const std::string& path, Callback<const Entries&> onAnswer) = 0;
    /// A user's public picture, `side` pixels square, as PNG or JPEG bytes; empty on failure.
    virtual void FetchPicture(const std::string& userId, int side,
                              Callback<const std::string&> onAnswer) = 0;

protected:
    /// Its owner destroys it as the class it is.
    ~SocialLogin() = default;
};

}  // namespace korvel
