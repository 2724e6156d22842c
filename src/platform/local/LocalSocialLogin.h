/*
 * Declares a login service whose state changes only when a delayed or player-given answer arrives.
 */
#pragma once

#include "platform/SocialLogin.h"
#include "platform/local/LocalService.h"

namespace korvel {

class Image;
class Text;

/// Logs in as a test profile. With `none` it cannot be initialised, and logins fail.
class LocalSocialLogin : public LocalService, public SocialLogin {
public:
    void Fields(FieldVisitor& field) override;

    bool IsInitialized() const override { return initialized; }
    void Initialize(Callback<> onDone, Callback<bool> onGameShown) override;
    void ActivateApp() override {}
    void LogIn(const std::vector<std::string>& permissions, Callback<> onAnswer) override;
    bool IsLoggedIn() const override { return loggedIn; }
    // Gives the whole profile for any path that begins with "/me", whichever fields it asks for,
    // and no entries while logged out.
    void Query(const std::string& path, Callback<const Entries&> onAnswer) override;
    void FetchPicture(const std::string& userId, int side,
                      Callback<const std::string&> onAnswer) override;

    // Can be changed from outside; the next login or query uses the new entries.
    Entries profile{{"id", "1000001"}, {"name", "Test Player"}, {"email", "player@social.example"}};

private:
    void ShowProfile();

    Ref<SystemSheet> sheet;
    Ref<Image> picture;
    Ref<Text> name;
    Ref<Text> email;
    Callback<bool> gameShown;
    // Set a frame after `Initialize` is called, not during it.
    bool initialized = false;
    bool loggedIn = false;
};

}  // namespace korvel
