/*
 * Asks whether to buy, holding a single pending purchase that SetCallBack replaces and OnClickYes
 * takes out and runs.
 */
#include "game/economy/shop/ShopDialog.h"

#include <utility>

#include "engine/scene/SceneCall.h"
#include "engine/ui/Text.h"
#include "engine/ui/text/Markup.h"

namespace korvel {

void ShopDialog::Operations(OperationVisitor& operation) {
    operation("OnClickYes", [this] { OnClickYes(); });
}

void ShopDialog::Fields(FieldVisitor& field) {
    PopupBase::Fields(field);
    field("question", question);
}

void ShopDialog::SetCallBack(const std::string& name, Currency currency, int64_t price,
                             std::function<void()> purchase) {
    const std::string cost = "<icon=" + IconOf(currency).Name() + "> " + Wallet::Format(price);
    // The name is escaped so that it cannot add tags, while the cost carries a real icon tag.
    question->SetTerm("Buy {[NAME]} for {[PRICE]}?",
                      {{"NAME", EscapeMarkup(name)}, {"PRICE", cost}});
    callBack = std::move(purchase);
    Show();
}

void ShopDialog::OnClickYes() {
    // Emptied before it runs, so a second tap finds nothing, and a purchase that opens this dialog
    // again keeps its new action.
    const std::function<void()> purchase = std::exchange(callBack, nullptr);
    Hide();
    if (purchase) purchase();
}

REGISTER_COMPONENT(ShopDialog);

}  // namespace korvel
