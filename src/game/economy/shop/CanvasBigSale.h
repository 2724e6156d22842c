#pragma once

#include <string>
#include <vector>

#include "game/core/items/TypeItem.h"
#include "game/menu/popups/PopupBase.h"

namespace korvel {

class Button;
class ItemCell;
class PurchaseButton;
class Text;

/// An offer of the table `economy/shop/bigsale`.
struct BigSaleData {
    struct Item {
        void Fields(FieldVisitor& field);
        int id = 0;
        TypeItemDetail type = TypeItemDetail::Normal;
        int star = 0;
    };
    struct Good {
        void Fields(FieldVisitor& field);
        TypeItemIAP type = TypeItemIAP::coin;
        int value = 0;
    };
    struct Potion {
        void Fields(FieldVisitor& field);
        int id = 0;
        int value = 0;
    };

    void Fields(FieldVisitor& field);
    /// The preference that is 1 once a buy-once offer is bought.
    std::string BoughtKey() const;

    int id = 0;
    int sale = 0;
    /// A term.
    std::string title;
    std::string product;
    bool isBuyOnce = false;
    std::vector<Item> datItemInfos;
    std::vector<Good> dataBigSales;
    std::vector<Potion> expInfos;
};

/// One offer of the big sale.
class UIBigSale : public Component {
public:
    void Fields(FieldVisitor& field) override;

    void LoadData(const BigSaleData& data);
    bool IsBuy() const;
    /// Fills cells with the goods, and hides those left over.
    static void View(const BigSaleData& data, const std::vector<Ref<ItemCell>>& cells);

private:
    void OnCreate() override;
    void BuyComplete();

    Ref<Button> btnBuy;
    std::vector<Ref<ItemCell>> content;
    Ref<Text> txtSale;
    Ref<Text> txtTitle;
    BigSaleData bigSaleData;
};

/// The big sale: discounted packs for real money, and what the last one brought.
class CanvasBigSale : public PopupBase {
public:
    void Fields(FieldVisitor& field) override;
    void Operations(OperationVisitor& operation) override;

    void ShowResult(const BigSaleData& data);

    /// The time left as days, hours, minutes and seconds, as in "01D 02H 03M 04S ".
    static std::string TimeLeft(float seconds);
    /// Shows the time left and takes a second off it. Nothing runs it yet: the sale has no end
    /// date, so the label keeps its own text.
    void CountTime();
    void SetTimer(float seconds) { timer = seconds; }
    float Timer() const { return timer; }

private:
    void OnEnable() override;

    std::vector<Ref<UIBigSale>> offers;
    Ref<Node> popupResult;
    std::vector<Ref<ItemCell>> contentResult;
    Ref<Text> txtTime;
    float timer = 0;
};

}  // namespace korvel
