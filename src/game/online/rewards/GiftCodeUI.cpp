/*
 * Answers a confirmed code with a message that depends on the connection, and opens a configured
 * link for players who want a code.
 */
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "game/core/publisher/API.h"
#include "game/core/toolbox/Network.h"
#include "game/menu/popups/PopupBase.h"

namespace korvel {

/// Stands in for `GiftCodeManager` in a build that has no gift codes: it accepts none.
class GiftCodeUI : public PopupBase {
public:
    void Fields(FieldVisitor& field) override {
        PopupBase::Fields(field);
        field("urlGift", urlGift);
        field("inputField", inputField);
        field("txtGift", txtGift);
    }

    void Operations(OperationVisitor& operation) override {
        operation("OnClickOk", [this] { OnClickOk(); });
        operation("GetGiftCode", [this] { API::OpenURL(urlGift); });
    }

private:
    void OnEnable() override {
        PopupBase::OnEnable();
        // Hides the message left from the last time the popup was open.
        txtGift->node().SetActive(false);
    }

    void OnClickOk() {
        const bool online = MyUtils::IsInternetAvailable();
        txtGift->SetTerm(online ? "Gift code not available" : "No Internet Connection");
        // Offline, the message appears even if nothing was typed. Online, an empty field hides it,
        // since there is no code to answer.
        txtGift->node().SetActive(!online || !inputField->Value().empty());
    }

    std::string urlGift;
    Ref<TextField> inputField;
    Ref<Text> txtGift;
};

REGISTER_COMPONENT(GiftCodeUI);

}  // namespace korvel
