#pragma once

#include <vector>

#include "game/core/heroes/TypePet.h"
#include "game/menu/popups/PopupBase.h"

namespace korvel {

class Button;
class Image;
class PurchaseButton;
class StatTable;
class Text;
struct PetInfos;

/// The pets: each is bought for real money, the one equipped joins the hero in battle, and meat
/// raises their levels.
class UIPet : public PopupBase {
public:
    static constexpr int expPerMeet = 800;

    void Fields(FieldVisitor& field) override;
    void Operations(OperationVisitor& operation) override;

    /// The equipped pet; none is `TypePet::none`.
    static TypePet PetEquip();
    static void SetPetEquip(TypePet pet);

    void OnClickPet(int i, bool isSound);
    /// Feeds one meat to the pet shown.
    void UpgradePet();
    /// A purchase of the pet of cell `index` has completed.
    void OnBuyComplete(int index);

private:
    void OnCreate() override;
    void OnEnable() override;

    void LoadDataPet(int index);
    void CheckBuy(bool isBuy);
    void ViewEquip(bool isEquip);
    void OnClickEquip();
    void AddExp(int exp);
    int GetNextExp() const;
    const PetInfos& Pet(int index) const;

    std::vector<Ref<Button>> uiPetInfos;
    /// Each pet's picture, shown while it is picked.
    std::vector<Ref<Node>> pictures;
    std::vector<Ref<PurchaseButton>> btnBuy;
    Ref<Text> txtNamePet;
    Ref<StatTable> stats;
    Ref<Text> txtDes;
    Ref<Text> txtLevel;
    Ref<Image> imgFillLevel;
    Ref<Node> effUpgrade;
    Ref<Node> infoParent;
    Ref<Button> btnEquip;
    Ref<Node> equipped;
    Ref<Node> petAskMeat;
    Ref<Node> infoUpgrade;

    int indexPet = 0;
};

}  // namespace korvel
