#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/SceneCall.h"

namespace korvel {

class Text;

/// Makes the `Button` on its node buy a product of `platform/products.json`, and shows its price:
///     <PurchaseButton product="gems1" price="Price" onComplete="Offer.BuySucess"/>
/// Each purchase completes once; one that is cancelled or fails tells nobody.
class PurchaseButton : public Component {
public:
    void Fields(FieldVisitor& field) override;
    std::string Problem() const override;

    const std::string& Product() const { return product; }
    /// Without a product it does nothing, and leaves the label alone.
    void SetProduct(std::string productId);

    /// Told before `onComplete`.
    Signal<> completed;

private:
    void OnCreate() override;
    void OnEnable() override { ShowPrice(); }
    void ShowPrice();
    void Buy();

    std::string product;
    Ref<Text> price;
    SceneCall onComplete;
};

}  // namespace korvel
