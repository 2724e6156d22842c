#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/scene/Routine.h"
#include "game/menu/popups/PopupBase.h"
#include "game/modes/daily/LuckySpinData.h"
#include "game/online/rewards/Gift.h"

namespace korvel {

class Button;
class GiftStrip;
class Image;
class Text;
struct ItemInfo;

/// The two lucky wheels: free spins a day with a cool-down and a video between them, and paid
/// spins that cost more each time.
class LuckySpin : public PopupBase {
public:
    void Fields(FieldVisitor& field) override;
    void Operations(OperationVisitor& operation) override;

    /// 0 the normal wheel, any other the special one.
    void ShowWheel(int index);
    /// 0 and 2 free, 1 and 3 paid, on the normal and the special wheel.
    void OnClickFree(int index);
    bool IsSpinning() const { return isSpining; }

private:
    struct Side {
        Ref<Node> disc;
        Ref<Node> grid;
        Ref<Button> btnFree;
        Ref<Button> btnCoin;
        /// "" for the normal wheel, "1" for the special one.
        std::string suffix;
        float timer = 0;
        std::vector<const ItemInfo*> items;
    };

    void OnEnable() override;
    void OnDisable() override;

    const std::vector<LuckySpinData>& Slots(int wheel) const;
    void LoadData(int wheel);
    void LoadButton(int wheel);
    void ShowPrice(int wheel);
    void CountTimer(int wheel);
    void CallBackVideo(int index);
    void Release();
    Routine Rotate(int wheel, float angle);
    void CallBackSpin();
    void AddToStrip(const GiftCells& cells);

    LuckySpinTables tables;
    std::array<Side, 2> wheels;
    Ref<GiftStrip> parentResult;
    float timeSpin = 0.2f;
    int maxSpin = 10;

    bool isSpining = false;
    int spinningWheel = 0;
    int result = 0;
    std::optional<GiftCodeInfor> drawn;
    GiftCells won;
    /// Which of `won` add up more than one win, and so show their sum without a sign.
    std::vector<bool> summed;
};

/// A slot's picture and amount.
class LuckyspinInfo : public Component {
public:
    void Fields(FieldVisitor& field) override;

    void Init(const Picture& icon, int value);

private:
    Ref<Image> imgItem;
    Ref<Text> txtValue;
};

/// Opens the wheels.
class ContentSpin : public Component {
public:
    void Operations(OperationVisitor& operation) override;
};

}  // namespace korvel
