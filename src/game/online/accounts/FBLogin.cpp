/*
 * Starts the social login service and turns a login into a profile. `Login` stores the caller's
 * callback and asks for the permissions, and `FetchProfile` then queries the account and hands the
 * answer to that callback.
 */
#include "game/online/accounts/FBLogin.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "game/online/client/ServerManager.h"
#include "platform/SocialLogin.h"

namespace korvel {
namespace {

void ReportActivation() {
    SocialLogin& service = SocialLogin::Current();
    if (service.IsInitialized()) {
        service.ActivateApp();
    } else {
        Log::Info("The social login could not be initialised");
    }
}

}  // namespace

void FBLogin::OnCreate() {
    Ins = this;
    SocialLogin& service = SocialLogin::Current();
    // A service that is already running, as after a scene change, is not initialised twice; only
    // the activation is reported.
    if (service.IsInitialized()) return ReportActivation();
    // The service keeps this handler for the whole run, which outlasts the scene.
    service.Initialize({*this, ReportActivation}, {*ServerManager::Instance, [](bool gameShown) {
                                                       // Time stands still while the service covers the
                                                       // game and runs again when the game is back.
                                                       Time::SetScale(gameShown ? 1 : 0);
                                                   }});
}

void FBLogin::Login(Callback<const SocialProfile&> onProfile) {
    handleLoginFbComplete = std::move(onProfile);
    SocialLogin::Current().LogIn({"public_profile", "email"}, {*this, [this] { FetchProfile(); }});
}

void FBLogin::FetchProfile() {
    SocialLogin& service = SocialLogin::Current();
    // The login's answer carries no result, so the state is asked for here. After a cancelled
    // login the stored callback is not run.
    if (!service.IsLoggedIn()) return Log::Info("User cancelled login");
    const auto onAnswer = [this](SocialLogin::Entries entries) {
        // The name and the id are required, while the e-mail address may be missing.
        if (entries.contains("name") && entries.contains("id"))
            handleLoginFbComplete({entries["name"], entries["email"], entries["id"]});
    };
    service.Query("/me?fields=id,name,email", {*this, onAnswer});
}

REGISTER_COMPONENT(FBLogin);

}  // namespace korvel
