#pragma once

#include <string>

#include "engine/base/Callback.h"
#include "engine/base/Service.h"

namespace korvel {

enum class PurchaseResult { completed, cancelled, failed };

/// Sells products for real money. A screen needs no more than a `PurchaseButton`.
class Purchases : public Service<Purchases> {
public:
    /// As the player's language writes it; empty for a product that is not on sale.
    virtual std::string LocalizedPrice(const std::string& productId) const = 0;
    /// Answers exactly once. A purchase that is begun while another is open fails.
    virtual void Buy(const std::string& productId, Callback<PurchaseResult> onResult) = 0;

protected:
    /// Its owner destroys it as the class it is.
    ~Purchases() = default;
};

}  // namespace korvel
