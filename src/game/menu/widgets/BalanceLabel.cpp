#include "engine/base/Numbers.h"
#include "engine/scene/SceneCall.h"
#include "engine/ui/Text.h"
#include "game/core/progress/DataCoin.h"
#include "game/menu/CanvasMenu.h"

namespace korvel {

/// Keeps a text showing one of the player's balances.
class BalanceLabel : public Component {
public:
    void Fields(FieldVisitor& field) override {
        field("currency", currency);
        field("label", label);
        field("packTab", packTab);
    }

    void Operations(OperationVisitor& operation) override {
        operation("OnClickAdd", [this] { CanvasMenu::ShowPacks(packTab, false); });
    }

private:
    void OnEnable() override {
        Show(DataCoin::Load(), true);
        DataCoin::saved.Connect(*this, [this](const DataCoin& wallet) { Show(wallet, false); });
    }

    void OnDisable() override { DataCoin::saved.Disconnect(*this); }

    /// War coins show with separators as their screen opens, and plainly once they change.
    void Show(const DataCoin& wallet, bool opening) {
        const int64_t balance = Wallet::Balance(wallet, currency);
        if (currency != Currency::war) return label->SetText(Wallet::Format(balance));
        label->SetText(opening ? Numbers::N0(balance) : std::to_string(balance));
    }

    Currency currency = Currency::coin;
    Ref<Text> label;
    /// The sub-tab of the shop's packs that its plus button opens.
    int packTab = 0;
};

REGISTER_COMPONENT(BalanceLabel);

}  // namespace korvel
