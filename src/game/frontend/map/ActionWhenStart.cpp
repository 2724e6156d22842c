/*
 * Handles what has fallen due when the scene starts: a tournament result, the starter pack offer,
 * an investment payment, bag entries without an item and the end of auto-fight. The marks live in
 * preferences, and the offer and payment checks move theirs on as they read them, so the same
 * occasion does not fire at the next start. A rewarded video unlocks auto-fight for 30 minutes.
 * The time is checked at the scene's start and right after unlocking, so an unlock that runs out
 * in between lasts until the next check.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Terms.h"
#include "game/core/items/DataItem2.h"
#include "game/core/publisher/API.h"
#include "game/core/publisher/MobileAdsManager.h"
#include "game/core/time/Dates.h"
#include "game/economy/bag/Bag.h"
#include "game/frontend/map/SelectLevel.h"
#include "game/frontend/map/UIAutoFightAsk.h"
#include "game/menu/CanvasMenu.h"
#include "game/menu/Onboarding.h"
#include "game/online/client/RewardIntake.h"

namespace korvel {
namespace {

constexpr const char* starterPackDay = "starterpack";
constexpr const char* investmentBought = "BuyInvestment";
constexpr const char* investmentPaidAt = "investment";
constexpr int investmentGems = 50;
/// The purchase itself pays day 0.
constexpr int lastInvestmentDay = 6;
constexpr double autoFightMinutes = 30;

/// Moves a preference on by one if it stands at `from`.
bool Advance(const char* key, int from) {
    if (Prefs::GetInt(key) != from) return false;
    Prefs::SetInt(key, from + 1);
    return true;
}

/// Uses up every occasion for the offer that has arisen, and says whether there was one.
bool TakeStarterPackOccasions() {
    if (CurrentOnboarding() < Onboarding::done) return false;
    if (Prefs::GetInt(Config::DATA_STARTER_PACK) != 0) return false;
    // All three are taken before the test below, since a short-circuit would leave the later ones
    // to bring the offer up again. A first start on a new day makes one offer, not two.
    const bool firstStart = Advance(Config::FIRST_TIME, 0);
    // Does nothing while the value is 0: FIRST_LOSE has to be set to 1 elsewhere, and moving it to
    // 2 here ends the occasion for good.
    const bool firstDefeat = Advance(Config::FIRST_LOSE, 1);
    const bool newDay = MyUtils::IsNewDay(starterPackDay);
    if (newDay) MyUtils::SetCurrentDay(starterPackDay);
    return firstStart || firstDefeat || newDay;
}

/// Counts the days that have passed, and says whether they earn a payment. Missed days earn none.
bool TakeInvestmentDays() {
    if (Prefs::GetInt(investmentBought) != 1) return false;
    const double days = MyUtils::GetTimeFromNow(investmentPaidAt).TotalDays();
    Log::Info("total day invest {}", days);
    if (days < 1) return false;

    // The clock restarts now, so part days are not carried over. After 2.6 days the counter moves
    // from 1 to 3, one payment falls due and the 0.6 is dropped.
    MyUtils::SetTimeNow(investmentPaidAt);
    const int day = Prefs::GetInt(Config::CURRENT_INVESTMENT_DAY) + static_cast<int>(days);
    Prefs::SetInt(Config::CURRENT_INVESTMENT_DAY, day);
    Log::Info("curr day invest {}", day);
    // Day 6 still pays, but a jump from 5 to 7 pays nothing.
    return day <= lastInvestmentDay;
}

void RemoveUnknownItems() {
    DataItem2 bag = DataItem2::Load();
    // Drops the entries for which the bag finds no item, so later readers of the saved list do not
    // meet them.
    std::erase_if(bag.listData, [](const DataItemInfo2& entry) { return !Bag::ItemOf(entry); });
    bag.Save();
}

}  // namespace

/// What falls due when a Menu scene starts, and the button that unlocks auto-fight.
class ActionWhenStart : public Component {
public:
    void Fields(FieldVisitor& field) override {
        field("btnAutoFight", btnAutoFight);
        field("autoFightAsk", autoFightAsk);
        field("btnStarterPack", btnStarterPack);
        field("showTournamentResult", showTournamentResult);
    }

    void Operations(OperationVisitor& operation) override {
        operation("OnClickVideoAutoFight", [this] { OnClickVideoAutoFight(); });
        operation("ResetAutoFight", [] { ResetAutoFight(); });
    }

private:
    void Start() override {
        if (RewardIntake::Ins->tournamentResult) showTournamentResult();
        SelectLevel& map = CanvasMenu::Screen<SelectLevel>();
        // Runs the button's own click handler, so the offer opens just as it does on a tap.
        if (TakeStarterPackOccasions()) map.ShowWithMap([this] { btnStarterPack->onClick(); });
        if (TakeInvestmentDays()) PayInvestment(map);
        RemoveUnknownItems();
        CheckTimeAutoFight();
    }

    static void PayInvestment(SelectLevel& map) {
        Wallet::Change(Currency::gem, investmentGems);
        map.ShowPopupResultInvestment(investmentGems);
    }

    void OnClickVideoAutoFight() {
        if (!CanvasMenu::RequireNetwork()) return;
        const Ref<MobileAdsManager>& ads = API::Instance->MainAds;
        // MainAds may be unset, and the player then gets the same message as for a video that has
        // not loaded.
        if (ads && ads->IsRewardLoaded())
            autoFightAsk->Show([this] { UnlockAutoFight(); });
        else
            CanvasMenu::LogMessage(Tr("Video not available now!"));
    }

    void UnlockAutoFight() {
        Prefs::SetInt(Config::DATA_AUTO_FIGHT, 1);
        MyUtils::SetTimeNow(Config::DATA_TIME_AUTO_FIGHT);
        // The clock has just been set, so this finds no time passed and simply hides the button.
        CheckTimeAutoFight();
    }

    void CheckTimeAutoFight() {
        // Reads the preference at each call, so the last line sees a flag that the expiry has just
        // cleared and brings the button back.
        const auto isUnlocked = [] { return Prefs::GetInt(Config::DATA_AUTO_FIGHT) == 1; };
        const char* unlockedAt = Config::DATA_TIME_AUTO_FIGHT;
        if (isUnlocked() &&
            MyUtils::GetTimeFromNow(unlockedAt).TotalMinutes() >= autoFightMinutes) {
            MyUtils::SetTimeNow(unlockedAt);
            Prefs::SetInt(Config::DATA_AUTO_FIGHT, 0);
        }
        btnAutoFight->SetActive(!isUnlocked());
    }

    static void ResetAutoFight() {
        Prefs::Delete(Config::DATA_AUTO_FIGHT);
        Prefs::Delete(Config::DATA_TIME_AUTO_FIGHT);
    }

    Ref<Node> btnAutoFight;
    Ref<UIAutoFightAsk> autoFightAsk;
    Ref<Button> btnStarterPack;
    SceneCall showTournamentResult;
};

REGISTER_COMPONENT(ActionWhenStart);

}  // namespace korvel
