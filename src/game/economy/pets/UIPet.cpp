/*
 * Shows one pet at a time and lets the player buy, equip and feed it. indexPet names the pet on
 * display; picking a cell changes it, and LoadDataPet redraws name, level, stats, bar and buttons
 * from that pet's data. Picking, buying and feeding all go through LoadDataPet, so the panel
 * follows the data. Levels count from 0 in the data and from 1 on screen. Which pet is equipped is
 * kept in Prefs, apart from the ownership of each pet.
 */
#include "game/economy/pets/UIPet.h"

#include <algorithm>
#include <utility>

#include "engine/animation/Tween.h"
#include "engine/io/Prefs.h"
#include "engine/scene/SceneCall.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Config.h"
#include "game/core/DataControl.h"
#include "game/core/sound/SoundManager.h"
#include "game/economy/bag/StatTable.h"
#include "game/menu/CanvasMenu.h"
#include "platform/PurchaseButton.h"

namespace korvel {
namespace {

constexpr float slideSeconds = 0.35f;
constexpr float slideDistance = 120;

/// The pets have a sound each for being picked and for a new level.
constexpr TypeClip petClips[] = {TypeClip::pet1Appear, TypeClip::pet2Apear, TypeClip::pet3Skill1};

HeroStats StatsOf(const PetInfo& level) {
    return {level.damage, level.hp, level.critDamge, level.critRate};
}

}  // namespace

void UIPet::Fields(FieldVisitor& field) {
    PopupBase::Fields(field);
    field("uiPetInfos", uiPetInfos);
    field("pictures", pictures);
    field("btnBuy", btnBuy);
    field("txtNamePet", txtNamePet);
    field("stats", stats);
    field("txtDes", txtDes);
    field("txtLevel", txtLevel);
    field("imgFillLevel", imgFillLevel);
    field("effUpgrade", effUpgrade);
    field("infoParent", infoParent);
    field("btnEquip", btnEquip);
    field("equipped", equipped);
    field("petAskMeat", petAskMeat);
    field("infoUpgrade", infoUpgrade);
}

void UIPet::Operations(OperationVisitor& operation) {
    operation("OnClickPet", [this](int i) { OnClickPet(i, true); });
    operation("UpgradePet", [this] { UpgradePet(); });
    operation("OnClickEquip", [this] { OnClickEquip(); });
}

TypePet UIPet::PetEquip() {
    return static_cast<TypePet>(Prefs::GetInt(Config::DATA_EQUIP_PET));
}

void UIPet::SetPetEquip(TypePet pet) {
    Prefs::SetInt(Config::DATA_EQUIP_PET, static_cast<int>(pet));
}

const PetInfos& UIPet::Pet(int index) const {
    return DataControl::Ins->GetDataPet().listPet.at(static_cast<size_t>(index));
}

void UIPet::OnCreate() {
    // Each button grants its own pet, whichever is on display when the purchase completes.
    for (size_t i = 0; i < btnBuy.size(); ++i)
        btnBuy[i]->completed.Connect(*this, [this, i] { OnBuyComplete(static_cast<int>(i)); });
}

void UIPet::OnEnable() {
    PopupBase::OnEnable();
    // Opens again on the pet last shown, without the click or the pet's own sound.
    OnClickPet(indexPet, false);
}

void UIPet::OnClickPet(int i, bool isSound) {
    if (isSound) SoundManager::PlayClip(TypeClip::click);
    const int picked = std::clamp(i, 0, static_cast<int>(uiPetInfos.size()) - 1);
    // What was said, such as "It is yours!", was about the pet that was on display.
    if (std::exchange(indexPet, picked) != picked) CanvasMenu::HideMessage();
    for (size_t k = 0; k < pictures.size(); ++k)
        pictures[k]->SetActive(static_cast<int>(k) == indexPet);
    for (size_t k = 0; k < uiPetInfos.size(); ++k) {
        if (Node* mark = uiPetInfos[k]->node().Find("Selection"))
            mark->SetActive(static_cast<int>(k) == indexPet);
    }
    Node& panel = *infoParent;
    // A slide under way is left to finish; restarting it would throw the panel back to
    // slideDistance on quick taps.
    if (!Tween::IsRunning(panel)) {
        panel.position.x = slideDistance;
        Tween::LocalMoveX(panel, 0, slideSeconds).Easing(Ease::inOutQuint).Unscaled();
    }
    // The remainder keeps the index inside the three clips, so a fourth pet would use the first
    // one's again.
    if (isSound) SoundManager::PlayClip(petClips[indexPet % 3]);
    LoadDataPet(indexPet);
}

void UIPet::LoadDataPet(int index) {
    // Set first, because CheckBuy and GetNextExp work on indexPet and not on a parameter.
    indexPet = index;
    const PetInfos& pet = Pet(index);
    const int lv = pet.CurrLevelPet();
    const int last = static_cast<int>(pet.levelPet.size()) - 1;
    txtLevel->SetTerm("Level {[N]}", {{"N", std::to_string(lv + 1)}});
    txtDes->SetTerm(pet.des);
    txtNamePet->SetText(pet.namePet);

    // This level, and the next one beside it; at the last level, that level twice.
    const PetInfo& now = pet.levelPet.at(static_cast<size_t>(lv));
    stats->ShowLevels(StatsOf(now),
                      StatsOf(pet.levelPet.at(static_cast<size_t>(std::min(lv + 1, last)))));
    // The bar alone tells how far the next level is: full at the last one.
    imgFillLevel->fill =
        lv < last ? std::min(static_cast<float>(pet.CurrExp()) / GetNextExp(), 1.0f) : 1;

    const bool owned = pet.IsBuy();
    CheckBuy(owned);
    // Comes after CheckBuy, which shows the equip button for an owned pet and hides the equipped
    // mark; ViewEquip then swaps the two if this pet is the equipped one.
    if (owned) ViewEquip(PetEquip() == pet.idPet);
}

void UIPet::CheckBuy(bool isBuy) {
    for (size_t k = 0; k < btnBuy.size(); ++k)
        btnBuy[k]->node().SetActive(!isBuy && static_cast<int>(k) == indexPet);
    btnEquip->node().SetActive(isBuy);
    equipped->SetActive(false);
    infoUpgrade->SetActive(isBuy);
}

void UIPet::ViewEquip(bool isEquip) {
    btnEquip->node().SetActive(!isEquip);
    equipped->SetActive(isEquip);
}

void UIPet::OnClickEquip() {
    const PetInfos& pet = Pet(indexPet);
    if (!pet.IsBuy()) return;
    SetPetEquip(pet.idPet);
    ViewEquip(true);
}

void UIPet::OnBuyComplete(int index) {
    const PetInfos& pet = Pet(index);
    pet.SetIsBuy(true);
    // A purchase also equips the pet. The redraw below is for the pet on display, which may be
    // another one than was bought.
    SetPetEquip(pet.idPet);
    CanvasMenu::LogMessage(Tr("Success!"));
    LoadDataPet(indexPet);
}

void UIPet::UpgradePet() {
    SoundManager::PlayClip(TypeClip::click);
    const PetInfos& pet = Pet(indexPet);
    if (!pet.IsBuy()) return;
    if (!Wallet::Covers(Currency::meat, 1)) {
        petAskMeat->SetActive(true);
        return;
    }
    // Tested before the payment, so that a pet at its last level eats no meat.
    if (pet.CurrLevelPet() >= static_cast<int>(pet.levelPet.size()) - 1) {
        CanvasMenu::LogMessage(Tr("Upgrade Max"));
        return;
    }
    // The payment itself has the last word: if the change is refused, no experience is given.
    if (!Wallet::Change(Currency::meat, -1)) return;
    AddExp(expPerMeet);
    SoundManager::PlayClip(TypeClip::upgradeSuccess);
}

/// Experience beyond a new level is lost, so one meal raises one level at most.
void UIPet::AddExp(int exp) {
    const PetInfos& pet = Pet(indexPet);
    const int last = static_cast<int>(pet.levelPet.size()) - 1;
    if (pet.CurrLevelPet() < last) {
        pet.SetCurrExp(pet.CurrExp() + exp);
        // With 500 points and 1000 needed, a meal of 800 makes 1300, so the pet rises and starts
        // again at 0; the other 300 are dropped.
        if (pet.CurrExp() >= GetNextExp()) {
            pet.SetCurrLevelPet(pet.CurrLevelPet() + 1);
            pet.SetCurrExp(0);
            SoundManager::PlayClip(petClips[indexPet % 3]);
            // Switching it off and on restarts the effect if it is still active from the level
            // before.
            effUpgrade->SetActive(false);
            effUpgrade->SetActive(true);
        }
    }
    LoadDataPet(indexPet);
}

// The points needed are stored with the level they lead to, hence lv + 1; at the last level its
// own figure is returned, which keeps the index in range.
int UIPet::GetNextExp() const {
    const PetInfos& pet = Pet(indexPet);
    const int lv = pet.CurrLevelPet();
    const int last = static_cast<int>(pet.levelPet.size()) - 1;
    return static_cast<int>(pet.levelPet.at(static_cast<size_t>(lv < last ? lv + 1 : lv)).exp);
}

REGISTER_COMPONENT(UIPet);

}  // namespace korvel
