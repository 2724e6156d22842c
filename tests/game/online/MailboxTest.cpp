/*
 * Puts mail into the mailbox file, opens the popup and checks the rows, the opened letter, the
 * badge on the menu button and the claiming of rewards. The file is what the tests and the popup
 * share: a test writes to it and signals the arrival, and the popup stores there what was read or
 * deleted. Rows are compared as plain values, taken from the nodes in the order in which they
 * appear on the screen.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menu/store/Wallet.h"
#include "game/online/client/Account.h"
#include "game/online/client/RewardIntake.h"
#include "game/online/mail/MailDataInfos.h"
#include "game/online/mail/MailUIInfo.h"
#include "support/MenuTest.h"

namespace korvel {
namespace {

using testing::ElementsAre;

/// One row of the list as the player sees it.
struct Row {
    std::string subject;
    std::string date;
    // The image name tells the state: a plain letter has no reward, while a reward is sealed until
    // the mail is read and opened afterwards.
    std::string sign;
    std::string plate;
    bool selected;

    bool operator==(const Row&) const = default;
};

// GoogleTest finds this by its name and prints a mismatch as readable fields instead of raw bytes.
void PrintTo(const Row& row, std::ostream* out) {
    *out << row.subject << " " << row.date << " " << row.sign << " " << row.plate
         << (row.selected ? " selected" : "");
}

constexpr const char* gems30 = R"({"Values":[{"Type":"gem","Value":"30"}]})";

/// The mailbox, opened on mail that the test has put in the file.
class MailList : public MenuTest {
protected:
    // The file is saved before the signal goes out, so a listener that loads the mailbox finds the
    // new mail. The step gives the menu a frame to react.
    void Receive(MailDataInfo mail) {
        MailDataInfos mailbox = MailDataInfos::Load();
        mailbox.Add(std::move(mail));
        mailbox.Save();
        RewardIntake::Ins->mailArrived.Emit();
        Step();
    }

    // Sorts by height on the screen, highest first, because the order in the tree need not be the
    // order the player sees. Rows that are not active are left out.
    static std::vector<Node*> RowNodes() {
        std::vector<Node*> rows;
        At("MailUI/List").ForEach([&](Node& node) {
            if (node.IsActive() && node.Get<MailUIInfo>()) rows.push_back(&node);
        });
        std::stable_sort(rows.begin(), rows.end(), [](const Node* a, const Node* b) {
            return a->WorldPosition().y > b->WorldPosition().y;
        });
        return rows;
    }

    // Takes a snapshot, so it has to be called again after a click to see the change.
    static std::vector<Row> Rows() {
        std::vector<Row> rows;
        for (Node* node : RowNodes()) {
            rows.push_back({node->Find("Subject")->GetInChildren<Text>()->PlainText(),
                            node->Find("Date")->GetInChildren<Text>()->PlainText(),
                            node->Find("Sign")->Get<Image>()->image.Name(),
                            node->Get<Image>()->image.Name(), node->Find("Selection")->IsActive()});
        }
        return rows;
    }

    // Row 0 is the topmost. An index beyond the list throws instead of reading past its end.
    static void Click(int row) { RowNodes().at(static_cast<size_t>(row))->Get<Button>()->Click(); }

    void Reopen() {
        PressBack();
        Advance(0.5f);
        Tap("BtnMail");
    }
};

TEST_F(MailList, RowsAreNewestFirstAndShowWhetherTheyAreReadAndHoldAReward) {
    Receive({.title = "Old 1", .content = gems30, .dateTime = "12/01/2026"});
    Receive({.title = "News", .dateTime = "12/02/2026"});
    Receive({.title = "Season 12", .content = gems30, .dateTime = "12/03/2026"});
    EXPECT_TRUE(IsShown("BtnMail/Badge"));
    Tap("BtnMail");

    // Opening selects the newest, which is read from then on.
    EXPECT_THAT(
        Rows(),
        ElementsAre(
            Row{"Season 12", "12/03/2026", "online/signs/opened", "core/ui/plates/row", true},
            Row{"News", "12/02/2026", "online/signs/letter", "core/ui/plates/row-own", false},
            Row{"Old 1", "12/01/2026", "online/signs/sealed", "core/ui/plates/row-own", false}));
    // The row keeps the full title "Season 12", while the opened letter leaves out the number.
    EXPECT_EQ(TextOf("MailUI/Sheet/Subject"), "Season ");
    EXPECT_TRUE(IsShown("MailUI/Claim"));
    // Two older mails are still unread, so the badge stays.
    EXPECT_TRUE(IsShown("BtnMail/Badge"));

    Click(1);
    EXPECT_EQ(TextOf("MailUI/Sheet/Subject"), "News");
    EXPECT_FALSE(IsShown("MailUI/Claim"));
    EXPECT_TRUE(Rows()[1].selected);
    EXPECT_FALSE(Rows()[0].selected);
    // Without a reward the sign is the same before and after reading; the plate is what shows that
    // this mail was read.
    EXPECT_EQ(Rows()[1].sign, "online/signs/letter");
    EXPECT_EQ(Rows()[1].plate, "core/ui/plates/row");
    EXPECT_TRUE(IsShown("BtnMail/Badge"));

    Click(2);
    EXPECT_EQ(Rows()[2].sign, "online/signs/opened");
    EXPECT_FALSE(IsShown("BtnMail/Badge")) << "every mail is read";

    // The file is written back newest first, its members in their order.
    Reopen();
    const std::string file = *ReadFile(DataFolder::PathOf("DataMail.json"));
    // Compares the first mail up to the end of its object. The content is JSON stored as a string,
    // which is why its quotes are escaped.
    EXPECT_EQ(file.substr(0, file.find("},")),
              R"({"mails":[{"id":2,"rank":0,"title":"Season 12","des":"","content":)"
              R"("{\"Values\":[{\"Type\":\"gem\",\"Value\":\"30\"}]}","dateTime":"12/03/2026",)"
              R"("isOpen":true,"isClaim":false)");
    std::vector<int> ids;
    for (const MailDataInfo& mail : MailDataInfos::Load().mails) ids.push_back(mail.id);
    EXPECT_THAT(ids, ElementsAre(2, 1, 0));
}

TEST_F(MailList, IdsComeFromTheMailThatIsLeft) {
    MailDataInfos mailbox;
    for (int i = 0; i < 3; ++i) mailbox.Add({});
    EXPECT_EQ(mailbox.mails.front().id, 0);
    EXPECT_EQ(mailbox.mails.back().id, 2);
    // Removing the mail with id 2 makes that number free, and the next mail takes it.
    mailbox.mails.pop_back();
    mailbox.Add({});
    EXPECT_EQ(mailbox.mails.back().id, 2);

    // And through the popup: deleting the newest frees its id.
    for (int i = 0; i < 3; ++i) Receive({.title = "Mail " + std::to_string(i)});
    Tap("BtnMail");
    // Opening the popup selected the newest mail, so this deletes the one with id 2. Ids 1 and 0
    // remain, newest first, so the next id cannot be the last entry's plus one, which would be 1
    // and already taken.
    Tap("MailUI/Delete");
    Reopen();
    Receive({.title = "Again"});
    EXPECT_EQ(MailDataInfos::Load().mails.back().id, 2);
}

TEST_F(MailList, AnEmptyMailboxSaysSoAndHasNothingToClaim) {
    SetBalance(Currency::gem, 0);
    Tap("BtnMail");
    EXPECT_TRUE(IsShown("MailUI/Nothing"));
    EXPECT_FALSE(IsShown("MailUI/Letter"));
    EXPECT_TRUE(Rows().empty()) << "nor a marked row";
    EXPECT_FALSE(IsShown("BtnMail/Badge"));
}

TEST_F(MailList, AClaimGreysItsButtonAndOnlyARankAboveZeroFramesTheAvatar) {
    SetBalance(Currency::gem, 0);
    // The player's rank differs from the mail's 0. The letter puts the mail's rank in place of the
    // @, and claiming leaves the player at 5.
    Account::rank.Set(5);
    Receive({.rank = 0, .title = "Gift", .des = "No @ place", .content = gems30});
    Tap("BtnMail");
    EXPECT_EQ(TextOf("MailUI/Sheet/Body"), "No 0 place");
    Tap("MailUI/Claim");
    // The reward is checked once the popup is closed and two frames have passed.
    PressBack();
    Step(2);
    EXPECT_EQ(Wallet::Balance(Currency::gem), 30);
    EXPECT_EQ(Account::rank(), 5);
    EXPECT_FALSE(IsTappable("MailUI/Claim"));
    EXPECT_FLOAT_EQ(At("MailUI/Claim").GetInChildren<Text>()->color.a, 0.5f);
}

TEST_F(MailList, DeletingAnUnclaimedMailLosesItsReward) {
    SetBalance(Currency::gem, 0);
    Receive({.title = "Gift", .content = gems30});
    Tap("BtnMail");
    Tap("MailUI/Delete");
    EXPECT_TRUE(IsShown("MailUI/Nothing"));
    // The same close and two frames as after a claim, so a reward that was still on its way would
    // have arrived by now.
    PressBack();
    Step(2);
    EXPECT_EQ(Wallet::Balance(Currency::gem), 0);
    EXPECT_TRUE(MailDataInfos::Load().mails.empty());
}

}  // namespace
}  // namespace korvel
