/*
 * Declares a purchase service that answers from a sheet or a preset outcome.
 */
#pragma once

#include "platform/Purchases.h"
#include "platform/local/LocalService.h"

namespace korvel {

class Text;

/// Test purchases, which cost nothing.
class LocalPurchases : public LocalService, public Purchases {
public:
    void Fields(FieldVisitor& field) override;

    std::string LocalizedPrice(const std::string& productId) const override;
    void Buy(const std::string& productId, Callback<PurchaseResult> onResult) override;

private:
    // Opened only when the outcome is `ask`.
    Ref<SystemSheet> sheet;
    // Both labels are rewritten for each purchase before the question is put.
    Ref<Text> title;
    Ref<Text> price;
};

}  // namespace korvel
