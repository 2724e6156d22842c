/*
 * Checks what happens when the menu scene starts: the starter pack offer, the investment's
 * payments, the removal of unknown items from the bag and the timed auto-fight unlock. State
 * passes from one start to the next through the preferences and the saved bag. Time passes by
 * adding to `environment.localSeconds`, and has to do so before the scene loads for that start to
 * notice it.
 */
#include "game/core/items/DataItem2.h"
#include "game/core/time/Dates.h"
#include "game/menu/Onboarding.h"
#include "platform/local/LocalPlatform.h"
#include "support/MenuTest.h"

namespace korvel {
namespace {

constexpr double minute = 60;
constexpr double day = 86400;

class MenuStart : public MenuTest {
protected:
    /// Unlike `OpenMenu` this leaves the preferences alone.
    void StartAfter(double seconds) {
        environment.localSeconds += seconds;
        Scene::Load(Config::SCENE_MENU);
        Step(3);
    }

    /// Runs the start-up once more, with a starter pack's button that only leaves a mark.
    bool OffersStarterPack() {
        // The pack button's click activates `Offer`, so an active `Offer` afterwards means that
        // the start-up clicked it. A new rig begins with `Offer` inactive.
        Node& rig = Build(R"(<node name="Rig">
            <ActionWhenStart btnAutoFight="Auto" btnStarterPack="Pack"/>
            <node name="Auto"/>
            <node name="Pack"><Button onClick="Offer.Show"/></node>
            <node name="Offer" active="false"/>
        </node>)");
        Step(2);
        return rig.Find("Offer")->IsActive();
    }

    void AskForAutoFight(Outcome video) {
        // The outcome has to be set before the tap, since with `none` the tap itself ends in a
        // toast.
        LocalPlatform::Ins->SetAds(video);
        Advance(3);
        Tap("BtnAutoFight");
    }
};

TEST_F(MenuStart, TheStarterPackIsOfferedOnceForEachOccasion) {
    const Action occasions[] = {[] { Prefs::SetInt(Config::FIRST_TIME, 0); },
                                [] { Prefs::SetInt(Config::FIRST_LOSE, 1); },
                                [this] { environment.localSeconds += day; }};
    // The two refusals must not use up the occasion: the third run still expects the offer, and
    // the fourth shows that making it does.
    for (const Action& arise : occasions) {
        arise();
        SetOnboarding(Onboarding::menuTutorial);
        EXPECT_FALSE(OffersStarterPack());
        SetOnboarding(Onboarding::done);
        Prefs::SetInt(Config::DATA_STARTER_PACK, 1);
        EXPECT_FALSE(OffersStarterPack());
        Prefs::SetInt(Config::DATA_STARTER_PACK, 0);
        EXPECT_TRUE(OffersStarterPack());
        EXPECT_FALSE(OffersStarterPack());
    }
}

TEST_F(MenuStart, TheInvestmentPaysOneDayAtATimeUpToItsSixth) {
    Prefs::SetInt("BuyInvestment", 1);
    MyUtils::SetTimeNow("investment");
    SetBalance(Currency::gem, 0);
    int paidSoFar = 0;
    // Days count from the last start that moved the day on, and the fraction left over is dropped:
    // 3.5 days lift day 1 to 4, 0.6 more adds nothing, and 0.6 + 1.5 = 2.1 adds two. `gems` is the
    // running balance, which grows by 50 a paying start however many days it covers.
    const struct {
        double daysLater;
        int dayReached;
        int gems;
    } starts[] = {{0.9, 0, 0},   {0.2, 1, 50},  {3.5, 4, 100},
                  {0.6, 4, 100}, {1.5, 6, 150}, {1, 7, 150}};
    for (const auto& start : starts) {
        StartAfter(start.daysLater * day);
        EXPECT_EQ(Prefs::GetInt("InvestmentDay"), start.dayReached);
        EXPECT_EQ(Wallet::Balance(Currency::gem), start.gems);
        const bool paid = start.gems > paidSoFar;
        EXPECT_EQ(IsShown("IAPInvestmentResult"), paid) << start.daysLater;
        if (paid) {
            EXPECT_EQ(TextOf("IAPInvestmentResult/Amount/Value"), "50");
        }
        paidSoFar = start.gems;
    }
}

TEST_F(MenuStart, ItemsThatLeftTheCatalogueLeaveTheBag) {
    DataItem2 bag = DataItem2::Load();
    const DataItem2::Entries sound = bag.listData;
    bag.Add(9998, TypeItem::Skin, TypeItemDetail::Rare, 1, 0);
    bag.AddExp(9999, 1);
    bag.Save();
    StartAfter(0);
    EXPECT_EQ(DataItem2::Load().listData, sound);
}

TEST_F(MenuStart, AWatchedVideoUnlocksAutoFightForThirtyMinutes) {
    AskForAutoFight(Outcome::accept);
    Tap("UIAutoFightAsk/Yes");
    EXPECT_TRUE(AdvanceUntil([] { return !IsShown("BtnAutoFight"); }, 10));
    StartAfter(29 * minute);
    EXPECT_FALSE(IsShown("BtnAutoFight"));
    EXPECT_EQ(Prefs::GetInt(Config::DATA_AUTO_FIGHT), 1);
    // Completes the thirty minutes begun by the 29 above.
    StartAfter(minute);
    EXPECT_TRUE(IsShown("BtnAutoFight"));
    EXPECT_EQ(Prefs::GetInt(Config::DATA_AUTO_FIGHT), 0);
}

TEST_F(MenuStart, NoToTheAutoFightOfferChangesNothing) {
    AskForAutoFight(Outcome::accept);
    EXPECT_TRUE(IsShown("UIAutoFightAsk"));
    Tap("UIAutoFightAsk/No");
    EXPECT_FALSE(IsShown("UIAutoFightAsk"));
    EXPECT_NE(Prefs::GetInt(Config::DATA_AUTO_FIGHT), 1);
    EXPECT_FALSE(Prefs::Has(Config::DATA_TIME_AUTO_FIGHT));
    EXPECT_TRUE(IsTappable("BtnAutoFight"));
}

TEST_F(MenuStart, AutoFightStaysLockedWithoutAWholeVideo) {
    AskForAutoFight(Outcome::none);
    EXPECT_EQ(LastToast(), "Video not available now!");
    // The ads still answer `none`, so the changed message shows that the connection is judged
    // before the video.
    environment.reachable = false;
    Tap("BtnAutoFight");
    EXPECT_EQ(LastToast(), "No internet connection!");

    environment.reachable = true;
    Relaunch();
    OpenMenu();
    AskForAutoFight(Outcome::cancel);
    Tap("UIAutoFightAsk/Yes");
    Advance(10);
    EXPECT_TRUE(IsTappable("BtnAutoFight"));
    EXPECT_EQ(Prefs::GetInt(Config::DATA_AUTO_FIGHT), 0);
}

}  // namespace
}  // namespace korvel
