#pragma once

#include <functional>

#include "game/menu/popups/PopupBase.h"

namespace korvel {

/// Asks whether to buy. Yes runs the purchase once, however often it is tapped.
class ShopDialog : public PopupBase {
public:
    void Operations(OperationVisitor& operation) override;

    void SetCallBack(std::function<void()> purchase);

private:
    void OnClickYes();

    std::function<void()> callBack;
};

}  // namespace korvel
