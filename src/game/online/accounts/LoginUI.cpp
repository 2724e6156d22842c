/*
 * Logs the player in by password or through the social network. Both ways meet in `SendLogin`,
 * whose answer always goes to `OnLoginComplete`, the place where the login state is stored and the
 * popup closed. The social way has more steps: fetch a profile, store it in `Account`, sign up
 * with it, then log in. The callback given to `Show` is kept until a login succeeds.
 */
#include "game/online/accounts/LoginUI.h"

#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"
#include "game/menu/CampaignMap.h"
#include "game/menu/CanvasMenu.h"
#include "game/menu/avatars/AvatarView.h"
#include "game/online/accounts/FBLogin.h"
#include "game/online/accounts/FormNotice.h"
#include "game/online/client/Account.h"
#include "game/online/client/ServerManager.h"

namespace korvel {
namespace {

constexpr Account::StoredFlag ToogleData{"ToogleRememberLogin"};

}  // namespace

void LoginUI::Fields(FieldVisitor& field) {
    PopupBase::Fields(field);
    field("txtUsername", txtUsername);
    field("txtPass", txtPass);
    field("toggleRemember", toggleRemember);
    field("txtError", txtError);
}

void LoginUI::Operations(OperationVisitor& operation) {
    operation("OnClickLogin", [this] { OnClickLogin(); });
    operation("OnClickLoginFb", [this] { OnClickLoginFb(); });
}

void LoginUI::OnCreate() {
    // The choice is stored as soon as the toggle changes, whether or not a login follows, and
    // `OnEnable` reads it back.
    toggleRemember->changed.Connect(*this, [](bool on) { ToogleData.Set(on); });
}

void LoginUI::OnEnable() {
    PopupBase::OnEnable();
    toggleRemember->SetOn(ToogleData());
}

void LoginUI::Show(Callback<> afterLogin) {
    // Each call replaces the callback of the one before, so only the latest caller is told of a
    // success.
    callback = std::move(afterLogin);
    PopupBase::Show();
}

void LoginUI::OnClickLogin() {
    if (!CanvasMenu::RequireNetwork() ||
        !txtError->Require(*txtUsername, "Username or email can not empty") ||
        !txtError->Require(*txtPass, "password can not empty"))
        return;
    const std::string name = txtUsername->Value();
    // The one field takes a name or an address, so its text is sent as both.
    SendLogin(ServerConfig::EmailProvider, name, name, txtPass->Value());
}

void LoginUI::OnClickLoginFb() {
    if (!CanvasMenu::RequireNetwork()) return;
    FBLogin::Ins->Login(
        {*this, [this](const SocialProfile& profile) { OnSocialProfile(profile); }});
}

void LoginUI::OnSocialProfile(const SocialProfile& profile) {
    // The profile is stored before the request because `onSignedUp` reads the name, address and id
    // back from `Account`.
    Account::User_Name.Set(profile.name);
    Account::Email.Set(profile.email);
    Account::User_Id.Set(profile.id);
    Account::User_Id_FB.Set(profile.id);
    // Set before the server has answered; `OnLoginComplete` sets it to false again if the login is
    // refused.
    Account::IsLoginFb.Set(true);
    const auto onSignedUp = [this](int status, const std::string& message) {
        // The login is sent only after the sign-up has returned `Status::ok`, and it carries an
        // empty password, with the id in its place.
        if (status != Status::ok) return txtError->Fail(message);
        SendLogin(ServerConfig::FbProvider, Account::User_Name(), Account::Email(), {},
                  Account::User_Id());
    };
    ServerManager::Instance->SendSignUp(ServerConfig::FbProvider, profile.name, profile.email, {},
                                        {*this, onSignedUp}, profile.id);
    CanvasMenu::Screen<CampaignMap>().UpdateNameUser();
}

void LoginUI::SendLogin(const std::string& provider, const std::string& username,
                        const std::string& email, const std::string& pass,
                        const std::string& idSocial) {
    ServerManager::Instance->SendLogin(
        provider, username, email, pass,
        {*this, [this](bool ok, const std::string& message) { OnLoginComplete(ok, message); }},
        idSocial);
}

void LoginUI::OnLoginComplete(bool ok, const std::string& message) {
    Account::IsLogin.Set(ok);
    if (!ok) Account::IsLoginFb.Set(false);
    // Comes after both flags are stored and before the failure return, so the avatars are
    // refreshed for either outcome.
    AvatarView::RefreshAll();
    if (!ok) return txtError->Fail(message);
    txtError->Succeed("success");
    Hide();
    // Runs last, when the account state is stored and this popup is already hidden.
    callback();
}

REGISTER_COMPONENT(LoginUI);

}  // namespace korvel
