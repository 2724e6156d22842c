#pragma once

#include <string>

#include "engine/base/Callback.h"
#include "game/menu/popups/PopupBase.h"

namespace korvel {

class FormNotice;
class TextField;
class Toggle;
struct SocialProfile;

/// Logs in with a name or an e-mail address and a password, or through the social network.
class LoginUI : public PopupBase {
public:
    void Fields(FieldVisitor& field) override;
    void Operations(OperationVisitor& operation) override;

    /// `afterLogin` runs once a login has succeeded.
    void Show(Callback<> afterLogin);

    /// Sends a login, whose outcome this popup shows.
    void SendLogin(const std::string& provider, const std::string& username,
                   const std::string& email, const std::string& pass,
                   const std::string& idSocial = {});

private:
    void OnCreate() override;
    void OnEnable() override;

    void OnClickLogin();
    void OnClickLoginFb();
    void OnSocialProfile(const SocialProfile& profile);
    void OnLoginComplete(bool ok, const std::string& message);

    Ref<TextField> txtUsername;
    Ref<TextField> txtPass;
    Ref<Toggle> toggleRemember;
    Ref<FormNotice> txtError;
    Callback<> callback;
};

}  // namespace korvel
