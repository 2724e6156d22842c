#pragma once

#include <functional>

#include "game/menu/popups/PopupBase.h"
#include "game/menu/store/Wallet.h"

namespace korvel {

class Text;

/// Asks whether to buy. Yes runs the purchase once, however often it is tapped.
class ShopDialog : public PopupBase {
public:
    void Operations(OperationVisitor& operation) override;

    void Fields(FieldVisitor& field) override;
    /// Asks "Buy it for 120 gems?", naming the thing.
    void SetCallBack(const std::string& name, Currency currency, int64_t price,
                     std::function<void()> purchase);

private:
    void OnClickYes();

    Ref<Text> question;
    std::function<void()> callBack;
};

}  // namespace korvel
