/*
 * Types gift codes into the form and follows them to the notice, the reward popup, the wallet and
 * the preference that marks a code as used. The list of codes comes from the remote service, so
 * each test that needs it relaunches the game, publishes a list and then opens the menu. The last
 * test covers a separate, simpler form that turns down what is typed.
 */
#include <gmock/gmock.h>

#include "engine/io/Prefs.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "game/menu/store/Wallet.h"
#include "support/MenuTest.h"

namespace korvel {
namespace {

using testing::ElementsAre;

/// The gift-code form, with a code list that the test publishes before the menu starts.
class GiftCodeForm : public MenuTest {
protected:
    // The relaunch comes first, and the list and the fetch result are in place before the menu
    // opens. Gems start at zero, so a later balance is exactly what the codes paid.
    void StartWith(const std::string& list, Outcome fetch = Outcome::accept) {
        Relaunch();
        LocalPlatform::Ins->remote->published["GiftCode_Korvel_1"] = list;
        LocalPlatform::Ins->remote->outcome = fetch;
        OpenMenu();
        SetBalance(Currency::gem, 0);
    }

    // Sets the value and then sends the signal that typing would send, so that whatever listens to
    // it, such as the state of Confirm, follows.
    static void Type(std::string_view path, const std::string& text) {
        TextField& input = *At(path).Get<TextField>();
        input.SetValue(text);
        input.changed.Emit(text);
    }

    // Collects texts that are active and not empty, in the order in which the nodes are visited,
    // so unused reward places do not appear in the result.
    static std::vector<std::string> ShownTexts(std::string_view path) {
        std::vector<std::string> texts;
        At(path).ForEach([&](Node& node) {
            if (const Text* text = node.Get<Text>();
                text && node.IsActive() && !text->PlainText().empty())
                texts.push_back(text->PlainText());
        });
        return texts;
    }

    /// Types a code into the open form and confirms it.
    void Redeem(const std::string& text) {
        // A refused code leaves the form open, and tapping the menu button again would then be
        // wrong.
        if (!IsShown("GiftCodeManager")) Tap("BtnGiftCode");
        Type("GiftCodeManager/Code", text);
        Tap("GiftCodeManager/Confirm");
    }
};

// The entry with the empty key must not match blank input. "Twice" is listed two times with
// different rewards: the first one counts, so it pays 5, not 7 or 12.
constexpr const char* codes = R"({"GiftCodes":[
    {"Key":"","Values":[{"Type":"gem","Value":"1"}]},
    {"Key":"Twice","Values":[{"Type":"gem","Value":"5"}]},
    {"Key":"Twice","Values":[{"Type":"gem","Value":"7"}]}]})";

TEST_F(GiftCodeForm, EachCodeIsGoodOnceAndOnlyAsWritten) {
    StartWith(codes);
    struct Case {
        const char* typed;
        const char* notice;
        int64_t gems;
    };
    // The rows build on each other, and gems is the balance after each. " Twice\t" is trimmed and
    // pays 5; the same code in the next row is refused and the balance stays at 5.
    const Case cases[] = {{"twice", "Invalid gift code!", 0},
                          {"   ", "Invalid gift code!", 0},
                          {" Twice\t", "Done", 5},
                          {"Twice", "Invalid gift code!", 5},
                          {"Other", "Invalid gift code!", 5}};
    for (const auto& [typed, notice, gems] : cases) {
        SCOPED_TRACE(typed);
        Redeem(typed);
        EXPECT_EQ(TextOf("GiftCodeManager/Notice"), notice);
        EXPECT_EQ(IsShown("GiftCodeManager"), gems == 0 || std::string(notice) != "Done");
        // An accepted code brings up its rewards, which have to be closed before the next row can
        // use the form.
        if (IsShown("ResultGiftCode")) {
            Advance(0.5f);
            Tap("ResultGiftCode/Ok");
        }
        EXPECT_EQ(Wallet::Balance(Currency::gem), gems);
    }
    EXPECT_EQ(Prefs::GetInt("GetGiftCodeTwice"), 1);
    // A preference is named after its code, so an accepted blank code would have left the bare
    // prefix behind.
    EXPECT_FALSE(Prefs::Has("GetGiftCode"));
}

TEST_F(GiftCodeForm, AnAcceptedCodeClosesTheFormAndItsRewardsFollowAFrameLater) {
    StartWith(codes);
    Tap("BtnGiftCode");
    Type("GiftCodeManager/Code", "Twice");
    // Clicks the button directly, so that the frames between the closing form and the reward popup
    // can be stepped one by one.
    At("GiftCodeManager/Confirm").Get<Button>()->Click();
    EXPECT_TRUE(AdvanceUntil([] { return !IsShown("GiftCodeManager"); }, 1));
    EXPECT_FALSE(IsShown("ResultGiftCode"));
    // The code is already marked as used while the rewards are still to come.
    EXPECT_EQ(Prefs::GetInt("GetGiftCodeTwice"), 1);
    EXPECT_EQ(TextOf("GiftCodeManager/Notice"), "Done");
    EXPECT_EQ(At("GiftCodeManager/Code").Get<TextField>()->Value(), "");
    Step();
    EXPECT_TRUE(IsShown("ResultGiftCode"));
    EXPECT_THAT(ShownTexts("ResultGiftCode/Gifts"), ElementsAre("+5"));
    Advance(0.5f);
    Tap("ResultGiftCode/Ok");
    EXPECT_FALSE(IsShown("ResultGiftCode"));

    // The form opens again clean: no notice, and nothing to confirm until something is typed.
    Tap("BtnGiftCode");
    EXPECT_FALSE(IsShown("GiftCodeManager/Notice"));
    EXPECT_FALSE(IsTappable("GiftCodeManager/Confirm"));
    // A single space is enough to enable Confirm; whether the text is a code is decided after the
    // click.
    Type("GiftCodeManager/Code", " ");
    EXPECT_TRUE(IsTappable("GiftCodeManager/Confirm"));
    Type("GiftCodeManager/Code", "");
    EXPECT_FALSE(IsTappable("GiftCodeManager/Confirm"));
}

TEST_F(GiftCodeForm, AfterABattleACodeIsPaidOnceWithOnePopup) {
    StartWith(codes);
    // Uses the form once and then rebuilds the menu. If anything from the first menu still
    // answered, the code would pay 10 or leave a second popup under the first.
    Tap("BtnGiftCode");
    PressBack();
    OpenMenu();
    Redeem("Twice");
    Advance(0.5f);
    EXPECT_TRUE(IsShown("ResultGiftCode"));
    Tap("ResultGiftCode/Ok");
    EXPECT_FALSE(IsShown("ResultGiftCode"));
    EXPECT_EQ(Wallet::Balance(Currency::gem), 5);
}

TEST_F(GiftCodeForm, WithoutTheRemoteListEveryCodeIsInvalidButTheCodePageStillOpens) {
    // The list can be missing in two ways: it is published but the fetch brings nothing, or the
    // fetch works and the published text holds no codes.
    for (const Outcome fetch : {Outcome::none, Outcome::accept}) {
        StartWith(fetch == Outcome::none ? codes : "", fetch);
        // Forgets links opened earlier, so the check sees this round alone.
        LocalPlatform::Ins->links->opened.clear();
        Redeem("Twice");
        EXPECT_EQ(TextOf("GiftCodeManager/Notice"), "Invalid gift code!");
        Tap("GiftCodeManager/Find");
        // Without the service there is no address to open.
        if (fetch == Outcome::none) {
            EXPECT_TRUE(LocalPlatform::Ins->links->opened.empty());
        } else {
            EXPECT_THAT(LocalPlatform::Ins->links->opened,
                        ElementsAre("https://korvel.example/gift-codes"));
        }
    }
}

TEST_F(GiftCodeForm, TheFormKeepsTheBannerUpWhileItIsOpen) {
    StartWith(codes);
    Tap("BtnGiftCode");
    EXPECT_TRUE(LocalPlatform::Ins->ads->IsBannerShown());
    PressBack();
    Advance(0.5f);
    EXPECT_FALSE(LocalPlatform::Ins->ads->IsBannerShown());
}

TEST_F(GiftCodeForm, TheSimplerFormAcceptsNoCode) {
    Node& form = Scene::Instantiate({"online/rewards/GiftCodeUI"}, &CanvasMenu::Ins->node());
    form.SetActive(true);
    Advance(0.5f);
    EXPECT_FALSE(IsShown("GiftCodeUI/Notice"));
    struct Case {
        bool reachable;
        const char* typed;
        const char* notice;
    };
    // The network is checked before the text, so the offline row gets its message even with an
    // empty field. A null notice means that none may be visible, and as the row before it showed
    // one, the form has to hide it again.
    for (const auto& [reachable, typed, notice] :
         {Case{false, "", "No Internet Connection"},
          Case{true, "KORVEL", "Gift code not available"}, Case{true, "", nullptr}}) {
        SCOPED_TRACE(typed);
        environment.reachable = reachable;
        Type("GiftCodeUI/Code", typed);
        At("GiftCodeUI/Confirm").Get<Button>()->Click();
        Advance(0.3f);
        EXPECT_EQ(IsShown("GiftCodeUI/Notice"), notice != nullptr);
        if (notice) {
            EXPECT_EQ(TextOf("GiftCodeUI/Notice"), notice);
        }
    }
    environment.reachable = true;
}

}  // namespace
}  // namespace korvel
