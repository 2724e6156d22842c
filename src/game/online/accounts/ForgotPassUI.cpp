/*
 * Asks the server to mail a new password and then brings the player to the login popup. A click
 * checks the network and the address before anything is sent, and the answer arrives in
 * `OnComplete`. On failure the form stays open with the server's message; on success this popup
 * gives way to `LoginUI`.
 */
#include "engine/ui/Terms.h"
#include "engine/ui/TextField.h"
#include "game/menu/CanvasMenu.h"
#include "game/online/accounts/EmailCheck.h"
#include "game/online/accounts/FormNotice.h"
#include "game/online/accounts/LoginUI.h"
#include "game/online/client/ServerManager.h"

namespace korvel {

/// Has a new password sent, and leads back to the login.
class ForgotPassUI : public PopupBase {
public:
    void Fields(FieldVisitor& field) override {
        PopupBase::Fields(field);
        field("txtEmail", txtEmail);
        field("txtErr", txtErr);
        field("afterLogin", afterLogin);
    }

    void Operations(OperationVisitor& operation) override {
        operation("OnClickSend", [this] { OnClickSend(); });
    }

private:
    void OnEnable() override {
        PopupBase::OnEnable();
        txtErr->Clear();
    }

    void OnClickSend() {
        if (!CanvasMenu::RequireNetwork()) return;
        // The check is lenient, so an address that passes here can still be refused by the server.
        if (!ExtendtionServer::IsValidEmail(txtEmail->Value()))
            return txtErr->Fail("Email not valid");
        txtErr->Clear();
        ServerManager::Instance->SendForgotPass(
            txtEmail->Value(),
            {*this, [this](bool ok, const std::string& message) { OnComplete(ok, message); }});
    }

    void OnComplete(bool ok, const std::string& message) {
        CanvasMenu::LogMessage(ok ? Tr("SUCCESS!!") : Tr("ERROR!!"));
        if (!ok) return txtErr->Fail(message);
        txtErr->Succeed("Check your Mail to get new password");
        Hide();
        // The scene's call travels on as the login's callback, so it runs only after the player
        // has logged in, not when the mail is sent.
        CanvasMenu::Screen<LoginUI>().Show({*this, afterLogin});
    }

    Ref<TextField> txtEmail;
    Ref<FormNotice> txtErr;
    SceneCall afterLogin;
};

REGISTER_COMPONENT(ForgotPassUI);

}  // namespace korvel
