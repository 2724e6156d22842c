#pragma once

#include <optional>

#include "game/menu/popups/PopupBase.h"
#include "game/online/rewards/GiftCodeInfor.h"

namespace korvel {

class Button;
class Text;
class TextField;

/// Takes the codes of the remote list, each once on a device.
class GiftCodeManager : public PopupBase {
public:
    void Fields(FieldVisitor& field) override;
    void Operations(OperationVisitor& operation) override;

private:
    void OnCreate() override;
    void OnEnable() override;

    void OnButtonConfirmClick();
    const GiftCodeInfor* FindUnused(const std::string& text);
    void Notify(std::string term);

    Ref<TextField> _input;
    Ref<Button> _btnConfirm;
    Ref<Text> txtGift;
    /// None until the remote values have come.
    std::optional<GiftCodeInfors> giftCodeInfors;
};

}  // namespace korvel
