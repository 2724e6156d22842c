/*
 * Presents the heroes on a turning round table and lets the player look at, buy and select them. A
 * pick starts a tween that turns the table, while IOnClickHero at once fills in name, stats,
 * prices, skills and buttons. currentChar is the 0-based place of the hero on display, whereas the
 * HeroType values used here start at 1. Ownership is saved in each hero's record; the selected
 * hero is held both in MapControl and in Prefs. Shop is told of each pick, and the campaign map,
 * EquipUI and the bag of each selection.
 */
#include "game/economy/roster/CharacterShop.h"

#include <cmath>

#include "engine/base/Numbers.h"
#include "engine/input/Input.h"
#include "engine/io/Prefs.h"
#include "engine/scene/SceneCall.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/hub/StatCurves.h"
#include "game/core/Config.h"
#include "game/core/DataControl.h"
#include "game/core/progress/DataListMap.h"
#include "game/core/progress/MapControl.h"
#include "game/core/services/EventDispatcher.h"
#include "game/core/sound/SoundManager.h"
#include "game/core/toolbox/Buttons.h"
#include "game/economy/bag/EquipStatic.h"
#include "game/economy/bag/StatTable.h"
#include "game/economy/roster/EquipUI.h"
#include "game/economy/roster/SkillDescription.h"
#include "game/economy/shop/Shop.h"
#include "game/economy/shop/ShopDialog.h"
#include "game/menu/CampaignMap.h"
#include "game/menu/CanvasMenu.h"
#include "game/menu/widgets/HeroFigure.h"

namespace korvel {
namespace {

constexpr const char* skillButtons[] = {"Skill1", "Skill2", "Skill3", "Skill4"};
/// The turntable seen at a slant: its half-width and half-depth on screen.
constexpr float radiusX = 250;
constexpr float radiusY = 56;
constexpr float labelAlpha = 128.0f / 255;

/// "2-10" for the twentieth level.
std::string LevelName(int levelToUnlock) {
    // A stage has ten levels. For 20, (20 - 1) / 10 is 1 and the name is 2-10; without the - 1 the
    // division would give 2 and the name 3-0. Level 21 becomes 3-1.
    const int stage = (levelToUnlock - 1) / 10;
    return std::to_string(stage + 1) + "-" + std::to_string(levelToUnlock - stage * 10);
}

// The remainder is a difference between -180 and 180. From 350 to 0 it is 10, so the tween runs on
// to 360 rather than back through the whole circle; the result may therefore lie outside 0 to 360.
float Shortest(float from, float to) {
    const float delta = std::remainder(to - from, 360.0f);
    return from + delta;
}

}  // namespace

void CharacterShop::Fields(FieldVisitor& field) {
    field("txtNameHero", txtNameHero);
    field("stats", stats);
    field("txtCoin", txtCoin);
    field("txtGem", txtGem);
    field("txtLevel", txtLevel);
    field("infoLock", infoLock);
    field("btnBuy", btnBuy);
    field("btnBuyGem", btnBuyGem);
    field("btnEquip", btnEquip);
    field("txtEquip", txtEquip);
    field("padButtonSkill", padButtonSkill);
    field("characterShopInfo", characterShopInfo);
    field("heroStrip", heroStrip);
    field("skillInfo", skillInfo);
    field("txtSkillInfo", txtSkillInfo);
    field("circle", circle);
    field("imgAtk", imgAtk);
    field("angle", angle);
    field("timeRotate", timeRotate);
}

void CharacterShop::Operations(OperationVisitor& operation) {
    operation("OnClickHero", [this](int index) { OnClickHero(index, true); });
    operation("OnClickBuy", [this] { OnClickBuy(false); });
    operation("OnClickBuyGem", [this] { OnClickBuy(true); });
    operation("OnClickEquip", [this] { OnClickEquip(); });
}

void CharacterShop::OnCreate() {
    for (size_t k = 0; k < characterShopInfo.size(); ++k) {
        // Stand k carries HeroType k + 1, and the strip of faces below follows the same order.
        if (HeroFigure* figure = characterShopInfo[k]->node().GetInChildren<HeroFigure>())
            figure->Show(static_cast<HeroType>(k + 1));
    }
    for (size_t k = 0; k < heroStrip.size(); ++k) {
        const HeroInfo* hero = DataControl::Ins->dataHero.FindHero(static_cast<HeroType>(k + 1));
        if (Node* face = heroStrip[k]->node().Find("Face"); face && hero)
            face->Get<Image>()->image = hero->iconHero;
    }
}

void CharacterShop::OnEnable() {
    // The table turns from where it was left to the selected hero.
    const int selected = std::max(Prefs::GetInt(Config::DATA_EQUIP_HERO, 1), 1);
    turning.Kill();
    PlaceStands(turned);
    // The preference holds a HeroType, which starts at 1; places on the table start at 0.
    OnClickHero(selected - 1, false);
}

HeroInfo& CharacterShop::ShownHero() const {
    return *DataControl::Ins->dataHero.FindHero(Shown());
}

void CharacterShop::OnClickHero(int indexHero, bool isSound) {
    // Starts from turned, the angle reached so far, so a pick in mid-turn changes course without a
    // jump.
    const float target = Shortest(turned, static_cast<float>(indexHero) * angle);
    turning.Kill();
    turning = Tween::Value(*this, turned, target, timeRotate, [this](float at) {
        // Kept at each step, since the next pick and the next OnEnable start from it.
        turned = at;
        PlaceStands(at);
    });
    turning.Unscaled();
    IOnClickHero(indexHero, isSound);
}

/// The stand of hero k is k steps round the table, and the table turns the other way.
void CharacterShop::PlaceStands(float turn) {
    constexpr float degrees = 3.14159265f / 180;
    for (size_t k = 0; k < characterShopInfo.size(); ++k) {
        Node& stand = characterShopInfo[k]->node();
        const float at = (static_cast<float>(k) * angle - turn) * degrees;
        const float depth = (std::cos(at) + 1) / 2;
        // The front stand is at (0, 0) and one directly opposite at (0, 112), so a larger y means
        // farther away; the sort below relies on that.
        stand.position = {radiusX * std::sin(at), radiusY * (1 - std::cos(at))};
        const float scale = 0.55f + 0.45f * depth;
        stand.scale = {scale, scale};
        stand.SetSiblingIndex(0);
    }
    // The nearest stands are drawn last.
    std::vector<Node*> order;
    for (const Ref<Button>& entry : characterShopInfo) order.push_back(&entry->node());
    // The negated y puts the farthest stand first; each one is then moved to the end in turn,
    // which leaves the nearest on top.
    std::ranges::sort(order, {}, [](const Node* stand) { return -stand->position.y; });
    for (Node* stand : order) stand->SetSiblingIndex(circle->ChildCount());
}

void CharacterShop::IOnClickHero(int indexHero, bool isSound) {
    if (isSound) SoundManager::PlayClip(TypeClip::click);
    currentChar = std::clamp(indexHero, 0, static_cast<int>(characterShopInfo.size()) - 1);
    HeroInfo& hero = ShownHero();
    // Reads the record into the hero; LoadDataBuy below uses heroInfo2 without loading it again.
    const HeroInfo2& record = hero.LoadRecord();
    const int level = record.currentLevel;

    txtNameHero->SetText(hero.nameHero);
    stats->Show(HeroStats{StatCurves::GetDamage(level, hero.attackStart),
                          StatCurves::GetHp(level, hero.hpStart),
                          std::min(StatCurves::GetCritHit(level, hero.critHitStart), 100.0f),
                          std::min(StatCurves::GetCritRate(level, hero.critRateStart), 100.0f)});
    txtCoin->SetPlainText(Numbers::N0(hero.coin));
    txtGem->SetPlainText(Numbers::N0(hero.gem));
    imgAtk->image = hero.dataSkill.iconAtk;
    for (size_t k = 0; k < padButtonSkill.size(); ++k)
        padButtonSkill[k]->image = hero.dataSkill.listSkill.at(k).icon;

    // The level reached decides whether coins are accepted. LoadDataBuy reads the button's
    // interactable flag for txtLevel, so the button is set before that call.
    const int reached = DataListMap::Load().FindMissionLast() + 1;
    Extension::HideButton(*btnBuy, reached >= hero.levelToUnlock, labelAlpha);
    txtLevel->SetTerm("Coins can buy this hero from level {[N]}",
                      {{"N", LevelName(hero.levelToUnlock)}});
    LoadDataBuy();

    for (size_t k = 0; k < heroStrip.size(); ++k) {
        if (Node* mark = heroStrip[k]->node().Find("Selection"))
            mark->SetActive(static_cast<int>(k) == currentChar);
    }
    Shop& shop = CanvasMenu::Screen<Shop>();
    shop.heroTypeSelect = hero.heroType;
    // An open weapon tab is told to refresh, and only after heroTypeSelect has been set to the new
    // hero.
    if (shop.CurrentTab() == Shop::weaponTab) EventDispatcher::PostEvent(EventID::UpdateUiShop, 0);
    // Makes GetDes write its text anew, as the same skill button now means another hero's skill.
    oldIndexSkill = -1;
}

void CharacterShop::LoadDataBuy() {
    const HeroInfo& hero = ShownHero();
    const bool owned = hero.heroInfo2.isUnlock;
    // A hero without a gem price is not sold for gems.
    const bool forGems = hero.gem > 0;
    btnBuy->node().SetActive(!owned);
    btnBuyGem->node().SetActive(!owned && forGems);
    btnEquip->node().SetActive(owned);
    infoLock->SetActive(!owned);
    // The coin price's condition means nothing once the hero is owned.
    txtLevel->node().SetActive(!owned && !btnBuy->interactable);
    ButtonSelect();
}

void CharacterShop::ButtonSelect() {
    const bool other = MapControl::Ins->heroType != Shown();
    btnEquip->interactable = other;
    txtEquip->SetTerm(other ? "Select" : "Selected");
}

void CharacterShop::OnClickBuy(bool withGems) {
    const HeroInfo& hero = ShownHero();
    const Currency currency = withGems ? Currency::gem : Currency::coin;
    const int price = withGems ? hero.gem : hero.coin;
    if (withGems && price <= 0) return;
    if (!CanvasMenu::CanAfford(currency, price)) return;
    // The question is answered later, so hero and price are captured by value; the table may show
    // another hero by then.
    const HeroType bought = hero.heroType;
    CanvasMenu::Screen<Shop>().Confirm(
        hero.nameHero, currency, price, [this, bought, currency, price] {
            HeroInfo& buying = *DataControl::Ins->dataHero.FindHero(bought);
            // Tested again, since the balance may have changed while the question was open.
            if (buying.LoadRecord().isUnlock || !CanvasMenu::Pay(currency, price)) return;
            EventDispatcher::PostEvent(EventID::Quest, TypeQuest::SohuuHero);
            buying.heroInfo2.isUnlock = true;
            buying.SaveRecord();
            // The buttons belong to the hero on display, so they change only if that is still the
            // one bought.
            if (Shown() == bought) LoadDataBuy();
            SoundManager::PlayClip(TypeClip::popupclame);
        });
}

void CharacterShop::OnClickEquip() {
    const HeroType hero = Shown();
    if (!ShownHero().LoadRecord().isUnlock) return;
    // ButtonSelect reads MapControl and OnEnable reads the preference, so both are set together,
    // before the other screens reload.
    MapControl::Ins->heroType = hero;
    Prefs::SetInt(Config::DATA_EQUIP_HERO, static_cast<int>(hero));
    ButtonSelect();
    CanvasMenu::Screen<CampaignMap>().LoadDataHero();
    CanvasMenu::Screen<EquipUI>().LoadDataHero();
    CanvasMenu::Screen<EquipStatic>().LoadData();
}

void CharacterShop::Update() {
    int held = -1;
    // If several buttons are down, the first in list order wins, as the loop stops once held is
    // set.
    for (int i = 0; i < 4 && held < 0; ++i)
        if (Input::Held(skillButtons[i])) held = i;
    skillInfo->SetActive(held >= 0);
    if (held >= 0) GetDes(held);
}

void CharacterShop::GetDes(int index) {
    // Update calls this again and again while a button is held; the description is built only when
    // the skill changes.
    if (index == oldIndexSkill) return;
    oldIndexSkill = index;
    SkillDescription description = SkillDescription::Of(ShownHero(), index);
    txtSkillInfo->SetTerm(description.term, std::move(description.parameters));
}

REGISTER_COMPONENT(CharacterShop);

}  // namespace korvel
