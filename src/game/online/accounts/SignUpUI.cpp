/*
 * Creates an account with a name, an address and a password, then logs in with the same values. A
 * click checks the fields in order and sends the sign-up, and `OnComplete` passes a success on to
 * `LoginUI`. From there the login popup stores the login state and reports the outcome.
 */
#include "engine/ui/TextField.h"
#include "game/menu/CanvasMenu.h"
#include "game/online/accounts/FormNotice.h"
#include "game/online/accounts/LoginUI.h"
#include "game/online/client/ServerManager.h"

namespace korvel {

/// Makes an account, and has the login popup log in with it.
class SignUpUI : public PopupBase {
public:
    void Fields(FieldVisitor& field) override {
        PopupBase::Fields(field);
        field("txtUsername", txtUsername);
        field("txtEmail", txtEmail);
        field("txtPass", txtPass);
        field("txtError", txtError);
    }

    void Operations(OperationVisitor& operation) override {
        operation("OnClickCreate", [this] { OnClickCreate(); });
    }

private:
    void OnClickCreate() {
        // The first check that fails stops the rest, so the player sees one complaint at a time
        // and nothing is sent.
        if (!CanvasMenu::RequireNetwork() ||
            !txtError->Require(*txtUsername, "Username can not empty") ||
            !txtError->Require(*txtEmail, "email can not empty") ||
            !txtError->Require(*txtPass, "password can not empty"))
            return;
        ServerManager::Instance->SendSignUp(
            ServerConfig::EmailProvider, txtUsername->Value(), txtEmail->Value(), txtPass->Value(),
            {*this, [this](int status, const std::string& text) { OnComplete(status, text); }});
    }

    void OnComplete(int status, const std::string& message) {
        if (status != Status::ok) return txtError->Fail(message);
        // Tells of the sign-up alone. The login that follows has its own answer, which appears in
        // the notice of `LoginUI`.
        txtError->Succeed("success");
        // `SendLogin` works without `Show`, so the login popup need not be opened for this
        // request.
        CanvasMenu::Screen<LoginUI>().SendLogin(ServerConfig::EmailProvider, txtUsername->Value(),
                                                txtEmail->Value(), txtPass->Value());
    }

    Ref<TextField> txtUsername;
    Ref<TextField> txtEmail;
    Ref<TextField> txtPass;
    Ref<FormNotice> txtError;
};

REGISTER_COMPONENT(SignUpUI);

}  // namespace korvel
