/*
 * Connects a click on the node's button to a purchase and the purchase's result to the listeners.
 * The price is written when the component is enabled and again when the product changes. Both
 * steps pass the product id to the current `Purchases` service.
 */
#include "platform/PurchaseButton.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/Products.h"
#include "platform/Purchases.h"

namespace korvel {

void PurchaseButton::Fields(FieldVisitor& field) {
    field("product", product);
    field("price", price);
    field("onComplete", onComplete);
}

std::string PurchaseButton::Problem() const {
    if (!node().Get<Button>()) return "needs a Button on its node";
    // An empty product is accepted, since `SetProduct` can supply one later.
    if (!product.empty() && !Products::Find(product)) return "there is no product " + product;
    return {};
}

void PurchaseButton::SetProduct(std::string productId) {
    product = std::move(productId);
    ShowPrice();
}

void PurchaseButton::OnCreate() {
    node().Get<Button>()->clicked.Connect(*this, [this] { Buy(); });
}

void PurchaseButton::ShowPrice() {
    if (price && !product.empty())
        price->SetPlainText(Purchases::Current().LocalizedPrice(product));
}

void PurchaseButton::Buy() {
    if (product.empty() || !IsLive()) return;
    const auto onResult = [this](PurchaseResult result) {
        // Cancelled and failed purchases end here.
        if (result != PurchaseResult::completed) return;
        completed.Emit();
        onComplete();
    };
    Purchases::Current().Buy(product, {*this, onResult});
}

REGISTER_COMPONENT(PurchaseButton);

}  // namespace korvel
