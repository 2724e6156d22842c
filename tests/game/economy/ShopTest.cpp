#include "engine/animation/AnimatedFigure.h"
#include "engine/input/Input.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Terms.h"
#include "game/core/Config.h"
#include "game/core/DataControl.h"
#include "game/core/progress/MapControl.h"
#include "game/core/time/Dates.h"
#include "game/economy/shop/Shop.h"
#include "game/economy/shop/ShopItemUI.h"
#include "game/menu/store/Stock.h"
#include "platform/local/LocalPlatform.h"
#include "platform/local/LocalPurchases.h"
#include "support/MenuTest.h"

namespace korvel {
namespace {

class ShopScreen : public MenuTest {
protected:
    static HeroInfo& Hero(HeroType type) { return *DataControl::Ins->dataHero.FindHero(type); }
    static const std::vector<const ItemInfo*>& Offers() {
        return CanvasMenu::Screen<ShopItemUI>().Offers();
    }
};

TEST_F(ShopScreen, TheWeaponTabListsThePickedHerosWeapons) {
    Tap("BtnShop");
    Tap("TabWeapons");
    ASSERT_FALSE(Offers().empty());
    EXPECT_EQ(Offers().front()->typeItem, TypeItem::WeaponSwood);
    // Every rarity of every sword, three to a row.
    EXPECT_EQ(Offers().size() % 3, 0u);

    Tap("Items/Heroes/Hero2");
    EXPECT_EQ(Offers().front()->typeItem, TypeItem::WeaponHammer);
    Tap("TabHeroes");
    Tap("Roster/Hero4");
    Tap("TabWeapons");
    EXPECT_EQ(Offers().front()->typeItem, TypeItem::WeaponSpear);
    Tap("TabBoosters");
    EXPECT_TRUE(Offers().empty());
}

TEST_F(ShopScreen, ALegendaryPieceIsSoldForGemsAloneOnTheDetail) {
    Tap("BtnShop");
    Tap("TabArmour");
    Tap("Item3/Cell");
    EXPECT_EQ(CanvasMenu::Screen<ShopItemUI>().Offers()[2]->typeItemDetail,
              TypeItemDetail::Legendary);
    EXPECT_FALSE(IsShown("Chosen/Coin"));
    EXPECT_TRUE(IsTappable("Item3/Coin"));
}

TEST_F(ShopScreen, CoinsBuyAHeroOnlyOnceTheCampaignReachesIt) {
    SetBalance(Currency::coin, 100000);
    Tap("BtnShop");
    Tap("Roster/Hero2");
    EXPECT_FALSE(IsTappable("Roster/Info/Coin"));
    EXPECT_TRUE(IsTappable("Roster/Info/Gem"));
    EXPECT_EQ(TextOf("Roster/Info/Unlock"),
              Tr("Coins can buy this hero from level {[N]}", {{"N", "2-1"}}));
    Tap("Roster/Hero3");
    EXPECT_EQ(TextOf("Roster/Info/Unlock"),
              Tr("Coins can buy this hero from level {[N]}", {{"N", "3-1"}}));
}

TEST_F(ShopScreen, AHeroWithoutAGemPriceIsNotSoldForGems) {
    Hero(HeroType::Player2).gem = 0;
    SetBalance(Currency::gem, 0);
    Tap("BtnShop");
    Tap("Roster/Hero2");
    EXPECT_FALSE(IsShown("Roster/Info/Gem"));
    EXPECT_FALSE(Hero(HeroType::Player2).LoadRecord().isUnlock);
}

TEST_F(ShopScreen, ABoughtHeroWaitsToBeSelected) {
    SetBalance(Currency::gem, 1000);
    Tap("BtnShop");
    Tap("Roster/Hero2");
    Tap("Roster/Info/Gem");
    Tap("ShopDialog/Yes");
    EXPECT_TRUE(Hero(HeroType::Player2).LoadRecord().isUnlock);
    EXPECT_FALSE(IsShown("Roster/Info/Unlock"));
    EXPECT_EQ(MapControl::Ins->heroType, HeroType::Player1);
    Tap("Roster/Info/Select");
    EXPECT_EQ(MapControl::Ins->heroType, HeroType::Player2);
    EXPECT_EQ(Prefs::GetInt("DataHeroEquip"), 2);
    EXPECT_FALSE(IsTappable("Roster/Info/Select"));
}

TEST_F(ShopScreen, AHeldSkillDescribesTheShownHero) {
    Tap("BtnShop");
    Input::Press("Skill1");
    Step();
    EXPECT_TRUE(IsShown("Roster/Info/SkillInfo"));
    const std::string first = TextOf("Roster/Info/SkillInfo/Text");
    Input::Release("Skill1");
    Step();
    EXPECT_FALSE(IsShown("Roster/Info/SkillInfo"));

    Tap("Roster/Hero2");
    Input::Press("Skill1");
    Step();
    EXPECT_NE(TextOf("Roster/Info/SkillInfo/Text"), first);
    Input::Release("Skill1");
}

TEST_F(ShopScreen, AFourthBoosterIsNotTicked) {
    for (int id = 0; id < 4; ++id) Stock::SaveBosster(id, 1);
    Tap("BtnShop");
    Tap("TabBoosters");
    for (const char* cell : {"Booster1", "Booster2", "Booster3", "Booster4"})
        Tap(std::string("Shop/Boosters/") + cell + "/Tick");
    const auto ticked = [](int id) { return Prefs::GetInt("Skill" + std::to_string(id) + "use"); };
    EXPECT_EQ(ticked(0), 2);
    EXPECT_EQ(ticked(2), 2);
    EXPECT_NE(ticked(3), 2);
    Tap("Shop/Boosters/Booster1/Tick");
    EXPECT_EQ(ticked(0), 1);
}

TEST_F(ShopScreen, TheFirstOpeningShowsTheOffersThatWereAskedFor) {
    Tap("SelectLevel/Coins/Plus");
    EXPECT_TRUE(IsShown("CoinPage"));
    EXPECT_FALSE(IsShown("GemPage"));
    SetBalance(Currency::gem, 0);
    CanvasMenu::CanAfford(Currency::gem, 10);
    Advance(0.5);
    Tap("DialogBuyCoin/Yes");
    EXPECT_TRUE(IsShown("GemPage"));
}

TEST_F(ShopScreen, ASkillIsUpgradedFromItsHeroLevelUpToItsLastLevel) {
    HeroInfo& aldric = Hero(HeroType::Player1);
    SetBalance(Currency::coin, 1000000);
    Tap("BtnEquipment");
    Tap("EquipUI/Tabs/Skills");
    Tap("EquipUI/Skills/Skill3");
    // Below the hero level that opens it, a skill says so and sells nothing.
    ASSERT_LT(aldric.LoadRecord().currentLevel, aldric.dataSkill.listSkill[2].levelUnlock);
    EXPECT_FALSE(IsShown("EquipUI/Skills/About/Upgrade"));
    EXPECT_TRUE(IsShown("EquipUI/Skills/About/Unlock"));

    Tap("EquipUI/Skills/Skill1");
    const int levels = static_cast<int>(aldric.dataSkill.listSkill[0].dataLevel.size());
    for (int i = 1; i < levels; ++i) Tap("EquipUI/Skills/About/Upgrade");
    EXPECT_EQ(aldric.dataSkill.GetLevelSkill(0), levels - 1);
    EXPECT_TRUE(IsShown("EquipUI/Skills/About/Max"));
    const int64_t coins = Wallet::Balance(Currency::coin);
    EXPECT_FALSE(IsTappable("EquipUI/Skills/About/Upgrade"));
    EXPECT_EQ(Wallet::Balance(Currency::coin), coins);
}

class Investment : public MenuTest {};

TEST_F(Investment, EachPaymentIsShown) {
    Prefs::SetInt("BuyInvestment", 1);
    MyUtils::SetTimeNow("investment");
    environment.localSeconds += 25 * 3600;
    Scene::Load(Config::SCENE_MENU);
    Step(3);
    EXPECT_TRUE(IsShown("IAPInvestmentResult"));
    EXPECT_EQ(TextOf("IAPInvestmentResult/Amount/Value"), "50");
}

TEST_F(Investment, TheBoxOpensWhenBoughtAndShutsWhenTheWeekIsOver) {
    const auto clip = [] { return At("Investment/Box").Get<AnimatedFigure>()->CurrentClip(); };
    Tap("BtnShop");
    Tap("TabOffers");
    Tap("Offers/Packs");
    EXPECT_EQ(clip(), "close");
    LocalPlatform::Ins->purchases->outcome = Outcome::accept;
    Tap("Investment/Buy");
    Advance(0.3);
    EXPECT_EQ(clip(), "opened");
    EXPECT_TRUE(IsShown("IAPInvestmentResult"));

    Prefs::SetInt(Config::CURRENT_INVESTMENT_DAY, 7);
    Tap("IAPInvestmentResult/Claim");
    Tap("Offers/Coins");
    Tap("Offers/Packs");
    EXPECT_EQ(clip(), "close");
    EXPECT_FALSE(IsShown("Investment/Days"));
    EXPECT_FALSE(IsTappable("Investment/Buy"));
}

}  // namespace
}  // namespace korvel
