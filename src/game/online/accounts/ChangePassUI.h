#pragma once

#include <string>

#include "engine/scene/SceneCall.h"
#include "game/menu/popups/PopupBase.h"

namespace korvel {

class FormNotice;
class TextField;

class ChangePassUI : public PopupBase {
public:
    void Fields(FieldVisitor& field) override;
    void Operations(OperationVisitor& operation) override;

private:
    void OnEnable() override;

    void OnClickChange();
    void OnComplete(int status, const std::string& message);

    Ref<TextField> txtPass;
    Ref<TextField> txtComfirm;
    Ref<FormNotice> txtErr;
    /// Covers the form once the password is changed.
    Ref<Node> successGo;
    /// The server no longer knows the login.
    SceneCall onLoginLost;
};

}  // namespace korvel
