/*
 * Follows a reward from the text of a code or mail to the bag and the wallet. Entries are parsed
 * by GiftControl, which gives cells to display and, separately, pays what they say. Items and
 * stones arrive during the call, coins and gems only some frames later, so tests step before they
 * read those balances. The mailbox tests claim through the real menu and relaunch the game midway
 * to see that nothing is lost or paid twice.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <chrono>

#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "game/core/DataControl.h"
#include "game/core/items/DataItem.h"
#include "game/core/items/DataItem2.h"
#include "game/core/services/EventDispatcher.h"
#include "game/menu/CanvasMenu.h"
#include "game/menu/store/Stock.h"
#include "game/menu/store/Wallet.h"
#include "game/online/client/Account.h"
#include "game/online/client/RewardIntake.h"
#include "game/online/mail/MailDataInfos.h"
#include "game/online/rewards/Gift.h"
#include "game/online/rewards/GiftControl.h"
#include "game/online/rewards/ResultPopup.h"
#include "support/MenuTest.h"

namespace korvel {
namespace {

using Rewards = MenuTest;
using testing::ElementsAre;

TEST_F(Rewards, TheFirstMatchingWordDecidesWhatACodePays) {
    struct Case {
        GiftCodeType entry;
        Currency currency;
        int64_t paid;
    };
    // The amount is the first run of digits, so x10y20 pays 10 and -3 pays 3. Words are
    // case-sensitive, and coin must stand alone while ticket may have more text after it. The vkn
    // prefix is tried before stone, and stone before war. Rate pays 500 coins a unit: 5,000,000
    // makes 2,500,000,000, which needs more than 32 bits.
    const Case cases[] = {{{"gem", "x10y20"}, Currency::gem, 10},
                          {{"coin", "-3"}, Currency::coin, 3},
                          {{"Gem", "5"}, Currency::gem, 0},
                          {{"coins", "5"}, Currency::coin, 0},
                          {{"ticket5", "2"}, Currency::ticket, 2},
                          {{"vknstone999", "2"}, Currency::stone, 0},
                          {{"warstone", "4"}, Currency::stone, 4},
                          {{"war", "6"}, Currency::war, 6},
                          {{"Rate", "5000000"}, Currency::coin, 2'500'000'000}};
    for (const auto& [entry, currency, paid] : cases) {
        SCOPED_TRACE(entry.Type);
        SetBalance(currency, 0);
        const GiftCodeInfor code{.Values = {entry}};
        // Each entry has its place in the result, and an empty cell stands for one that gives
        // nothing to show.
        const auto cell = GiftControl::GetGift(code).at(0);
        EXPECT_EQ(cell ? cell->value : 0, paid);
        GiftControl::SaveGift(code);
        Step(2);
        EXPECT_EQ(Wallet::Balance(currency), paid);
    }
}

TEST_F(Rewards, ThingsGoIntoTheBagAndALegendaryEntryCountsOnce) {
    const std::string item = std::to_string(DataControl::Ins->dataItem.list.front().id);
    const size_t owned = DataItem2::Load().listData.size();
    int posts = 0;
    EventDispatcher::RegisterListener(EventID::Quest, *GiftControl::Ins, [&] { ++posts; });

    GiftControl::SaveGift({.Values = {{"vkl" + item, "3"}, {"bosster2", "4"}}});
    EXPECT_EQ(DataItem2::Load().listData.size(), owned + 3);
    EXPECT_EQ(DataItem2::Load().listData.back().typeItemDetail, TypeItemDetail::Legendary);
    // Three copies post one quest event, because it is sent for the entry and not for each copy.
    EXPECT_EQ(posts, 1);
    EXPECT_EQ(Stock::CountBosster(2), 4);
}

TEST_F(Rewards, AGreatManyCopiesOfAnItemArePaidAtOnce) {
    // As a damaged code may bring it: the first digits of each text are the id and the count.
    const std::string found("{\"Va6=:0=ooNVa1N6k=,ovqvkl=el5Con\x01", 34);
    // The explicit length matters: the text holds zero bytes, and a plain literal would end at the
    // first one, before the digits of the count.
    const std::optional<Gift> gift = Gift::Parse({found, std::string("e\0\xc1p:999991\0,,", 14)});
    ASSERT_TRUE(gift);
    EXPECT_EQ(gift->kind, Gift::Kind::item);
    EXPECT_EQ(gift->rarity, TypeItemDetail::Legendary);
    EXPECT_EQ(gift->id, 6);
    EXPECT_EQ(gift->amount, 999'991);

    // Numbering each copy by a search of the whole bag took minutes for as many.
    const int item = DataControl::Ins->dataItem.list.front().id;
    const int next = DataItem2::Load().GetNextId();
    const auto start = std::chrono::steady_clock::now();
    GiftControl::SaveGift({.Values = {{"vkn" + std::to_string(item), "300000"}}});
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
    const DataItem2 bag = DataItem2::Load();
    // Every copy takes a number of its own, so 300,000 copies move the next free id on by exactly
    // that many.
    EXPECT_EQ(bag.GetNextId(), next + 300'000);
    EXPECT_EQ(bag.listData.back().id2, item);
}

TEST_F(Rewards, WhatIsStillPendingIsPaidAtQuit) {
    SetBalance(Currency::gem, 0);
    GiftControl::SaveGift({.Values = {{"gem", "7"}}});
    // No frame has run since the call, so the gems are still waiting, and the relaunch has to pay
    // them on its way out.
    EXPECT_EQ(Wallet::Balance(Currency::gem), 0);
    Relaunch();
    EXPECT_EQ(Wallet::Balance(Currency::gem), 7);
}

TEST_F(Rewards, AGiftCodeIsTrimmedCaseSensitiveAndGoodOnce) {
    SetBalance(Currency::gem, 0);
    // Each pair is a text and the balance expected after it. Lower case and blanks pay nothing,
    // the padded code pays 20, and entering it again leaves the balance at 20.
    for (const auto& [text, gems] :
         {std::pair{"korvel", 0}, {"  ", 0}, {" KORVEL ", 20}, {"KORVEL", 20}}) {
        OpenMenu();
        Open("GiftCodeManager");
        TextField& input = *At("GiftCodeManager/Code").Get<TextField>();
        input.SetValue(text);
        // The signal is emitted by hand so that the screen hears of the text as it would from a
        // player.
        input.changed.Emit(text);
        Tap("GiftCodeManager/Confirm");
        EXPECT_EQ(Wallet::Balance(Currency::gem), gems) << text;
    }
}

TEST_F(Rewards, ACodeShowsOneCellAPlaceAndThePopupPlainAmountsAndCallsBackOnBack) {
    const DataItem& catalogue = DataControl::Ins->dataItem;
    const std::string item = std::to_string(catalogue.list.front().id);
    EXPECT_TRUE(GiftControl::GetGift({}).empty());
    const GiftCells cells = GiftControl::GetGift({.Values = {{"vkn" + item, "3"},
                                                             {"Rate", "4"},
                                                             {"nothing", "4"},
                                                             {"exp2", "3"},
                                                             {"exp999", "3"},
                                                             {"bosster2", "12345"},
                                                             {"gem", "none"},
                                                             {"stone", "1"},
                                                             {"ticket", "1"},
                                                             {"war", "1"}}});
    // Unknown words and missing ids keep their places as empty cells, so ten entries give ten
    // cells.
    ASSERT_EQ(cells.size(), 10u);
    std::vector<std::string> shown;
    for (const auto& cell : cells)
        shown.push_back(cell ? fmt::format("{} {}", cell->icon.Name(), cell->value) : "-");
    // An item's cell reads 1 although its entry says 3. Rate with 4 reads 4 x 500 = 2000, and a
    // gem entry without digits keeps its icon with the amount 0.
    EXPECT_THAT(
        shown,
        ElementsAre(catalogue.FindItem(std::stoi(item), TypeItemDetail::Normal)->icon.Name() + " 1",
                    IconOf(Currency::coin).Name() + " 2000", "-",
                    catalogue.FindExp(2)->icon.Name() + " 3", "-",
                    catalogue.FindBoster(2)->icon.Name() + " 12345",
                    IconOf(Currency::gem).Name() + " 0", IconOf(Currency::stone).Name() + " 1",
                    IconOf(Currency::ticket).Name() + " 1", IconOf(Currency::war).Name() + " 1"));

    int closed = 0;
    CanvasMenu::Screen<ResultPopup>().Init(cells, [&] { ++closed; });
    Advance(0.5f);
    std::vector<std::string> amounts;
    for (const Node* cell : At("ResultPopup/Gifts").Children())
        if (cell->IsActive()) amounts.push_back(cell->Find("Amount")->Get<Text>()->PlainText());
    // The popup leaves out the two empty cells, so eight of ten remain. The gem cell with 0 stays
    // but shows no amount.
    EXPECT_THAT(amounts, ElementsAre("+1", "+2000", "+3", "+12345", "", "+1", "+1", "+1"));
    PressBack();
    EXPECT_FALSE(IsShown("ResultPopup"));
    EXPECT_EQ(closed, 1);
}

TEST_F(Rewards, ThingsArePaidAtOnceAndCoinsAndGemsAFrameLater) {
    const std::string item = std::to_string(DataControl::Ins->dataItem.list.front().id);
    SetBalance(Currency::coin, 0);
    SetBalance(Currency::stone, 0);
    const size_t owned = DataItem2::Load().listData.size();
    GiftControl::SaveGift({.Values = {{"coin", "5"}, {"vkn" + item, "2"}, {"stone", "3"}}});
    // These are read before any frame runs: the items and stones must already be there while the
    // coins are not.
    EXPECT_EQ(DataItem2::Load().listData.size(), owned + 2);
    EXPECT_EQ(DataItem2::Load().listData.back().star, 0);
    EXPECT_EQ(Wallet::Balance(Currency::stone), 3);
    EXPECT_EQ(Wallet::Balance(Currency::coin), 0);
    Step(2);
    EXPECT_EQ(Wallet::Balance(Currency::coin), 5);
}

class Mailbox : public MenuTest {
protected:
    // Starts each test with no gems and one open mail worth 30 gems, sent for rank 2.
    Mailbox() {
        SetBalance(Currency::gem, 0);
        Receive({.rank = 2,
                 .title = "Season 12 <b>",
                 .des = "Place @ of @",
                 .content = R"({"Values":[{"Type":"gem","Value":"30"}]})"});
        Tap("BtnMail");
    }

    static void Receive(MailDataInfo mail) {
        MailDataInfos mailbox = MailDataInfos::Load();
        mailbox.Add(std::move(mail));
        mailbox.Save();
        // The signal comes after the save, so that whoever reloads the mailbox on hearing it finds
        // the new mail.
        RewardIntake::Ins->mailArrived.Emit();
    }
};

TEST_F(Mailbox, ARewardIsPaidOnceWhenItsPopupCloses) {
    // The digits are dropped from the title, which leaves two spaces, and <b> is shown as text and
    // not as markup. Each @ in the body becomes the rank.
    EXPECT_EQ(TextOf("MailUI/Sheet/Subject"), "Season  <b>");
    EXPECT_EQ(TextOf("MailUI/Sheet/Body"), "Place 2 of 2");
    EXPECT_FALSE(IsShown("BtnMail/Badge"));

    Tap("MailUI/Claim");
    // Claiming only opens the popup. The gems are paid when it closes, and show in the balance
    // after the next frames.
    EXPECT_EQ(Wallet::Balance(Currency::gem), 0);
    PressBack();
    Step(2);
    EXPECT_EQ(Wallet::Balance(Currency::gem), 30);
    EXPECT_EQ(Account::rank(), 2);

    Tap("MailUI/MailRow");
    EXPECT_FALSE(IsTappable("MailUI/Claim"));
}

TEST_F(Mailbox, QuittingOverTheRewardNeitherLosesNorRepeatsIt) {
    Tap("MailUI/Claim");
    // The game ends with the popup still open, so the payment has to happen without its closing,
    // and the mail must be stored as claimed.
    Relaunch();
    OpenMenu();
    Tap("BtnMail");
    EXPECT_EQ(Wallet::Balance(Currency::gem), 30);
    EXPECT_FALSE(IsTappable("MailUI/Claim"));
}

TEST_F(Mailbox, MailThatArrivesMeanwhileSurvivesADelete) {
    Receive({.title = "News", .content = "not a code"});
    EXPECT_TRUE(IsShown("BtnMail/Badge"));
    // The second mail was stored while the first was open. Deleting the first must act on the
    // present list and not write back an older copy.
    Tap("MailUI/Delete");
    EXPECT_EQ(TextOf("MailUI/Sheet/Subject"), "News");
    // Content that is no code leaves nothing to claim, so the button is hidden.
    EXPECT_FALSE(IsShown("MailUI/Claim"));

    Tap("MailUI/Delete");
    EXPECT_TRUE(IsShown("MailUI/Nothing"));
    EXPECT_TRUE(MailDataInfos::Load().mails.empty());
}

}  // namespace
}  // namespace korvel
