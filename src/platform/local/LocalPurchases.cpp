/*
 * Sells products by asking on a sheet instead of charging money. `Buy` finds the product, fills in
 * the labels and leaves the answer to `Decide`, whose outcome it turns into a purchase result.
 */
#include "platform/local/LocalPurchases.h"

#include "engine/ui/Text.h"
#include "platform/Products.h"
#include "platform/local/SystemSheet.h"

namespace korvel {

void LocalPurchases::Fields(FieldVisitor& field) {
    field("sheet", sheet);
    field("title", title);
    field("price", price);
}

std::string LocalPurchases::LocalizedPrice(const std::string& productId) const {
    const Product* product = Products::Find(productId);
    if (!product) return {};
    // 1205 cents give "12" and "05"; the padding keeps the zero.
    return Tr("${[DOLLARS]}.{[CENTS]}", {{"DOLLARS", std::to_string(product->cents / 100)},
                                         {"CENTS", fmt::format("{:02}", product->cents % 100)}});
}

void LocalPurchases::Buy(const std::string& productId, Callback<PurchaseResult> onResult) {
    const Product* product = Products::Find(productId);
    if (!product) Log::Error("There is no product \"{}\"", productId);
    // Refused before the labels are touched, because the sheet may still show the earlier
    // purchase. The refusal also waits a frame, so `onResult` never runs inside `Buy`.
    if (!product || IsDeciding()) return Later([onResult] { onResult(PurchaseResult::failed); });

    title->SetTerm(product->title);
    price->SetPlainText(LocalizedPrice(productId));
    Decide(*sheet, [onResult](Outcome answer) {
        if (answer == Outcome::fail) return onResult(PurchaseResult::failed);
        onResult(answer == Outcome::accept ? PurchaseResult::completed : PurchaseResult::cancelled);
    });
}

REGISTER_COMPONENT(LocalPurchases);

}  // namespace korvel
