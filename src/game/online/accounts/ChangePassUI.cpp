/*
 * Checks a new password typed twice, sends it to the server and shows the outcome. A click ends
 * early with a complaint or hands the request to `ServerManager`, whose answer comes back through
 * `OnComplete`. Both steps write to the same notice, which is reset together with the success
 * cover whenever the popup is enabled.
 */
#include "game/online/accounts/ChangePassUI.h"

#include "engine/ui/TextField.h"
#include "game/menu/CanvasMenu.h"
#include "game/online/accounts/FormNotice.h"
#include "game/online/client/ServerManager.h"

namespace korvel {

void ChangePassUI::Fields(FieldVisitor& field) {
    PopupBase::Fields(field);
    field("txtPass", txtPass);
    field("txtComfirm", txtComfirm);
    field("txtErr", txtErr);
    field("successGo", successGo);
    field("onLoginLost", onLoginLost);
}

void ChangePassUI::Operations(OperationVisitor& operation) {
    operation("OnClickChange", [this] { OnClickChange(); });
}

void ChangePassUI::OnEnable() {
    PopupBase::OnEnable();
    txtErr->Clear();
    successGo->SetActive(false);
}

void ChangePassUI::OnClickChange() {
    // The checks run from left to right and stop at the first failure, so one click leaves at most
    // one complaint.
    if (!CanvasMenu::RequireNetwork() || !txtErr->Require(*txtPass, "password cannot be empty") ||
        !txtErr->Require(*txtComfirm, "password cannot be empty"))
        return;
    if (txtPass->Value() != txtComfirm->Value())
        return txtErr->Fail("password and confirm password validation");
    txtErr->Clear();
    ServerManager::Instance->SendChangePass(
        txtPass->Value(),
        {*this, [this](int status, const std::string& message) { OnComplete(status, message); }});
}

void ChangePassUI::OnComplete(int status, const std::string& message) {
    // A lost login is handed to the scene. Other failures show the server's message and leave the
    // form open for another try.
    if (status == Status::ok) {
        successGo->SetActive(true);
    } else if (status == Status::badLoginKey || status == Status::notFound) {
        onLoginLost();
    } else {
        txtErr->Fail(message);
    }
}

REGISTER_COMPONENT(ChangePassUI);

}  // namespace korvel
