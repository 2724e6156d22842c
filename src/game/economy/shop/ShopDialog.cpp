#include "game/economy/shop/ShopDialog.h"

#include <utility>

#include "engine/scene/SceneCall.h"

namespace korvel {

void ShopDialog::Operations(OperationVisitor& operation) {
    operation("OnClickYes", [this] { OnClickYes(); });
}

void ShopDialog::SetCallBack(std::function<void()> purchase) {
    callBack = std::move(purchase);
    Show();
}

void ShopDialog::OnClickYes() {
    const std::function<void()> purchase = std::exchange(callBack, nullptr);
    Hide();
    if (purchase) purchase();
}

REGISTER_COMPONENT(ShopDialog);

}  // namespace korvel
