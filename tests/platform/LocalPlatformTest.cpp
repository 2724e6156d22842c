#include "engine/render/Bitmap.h"
#include "engine/render/Canvas.h"
#include "engine/render/Footer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Terms.h"
#include "platform/PurchaseButton.h"
#include "support/MenuTest.h"

namespace korvel {
namespace {

class Platform : public MenuTest {
protected:
    void OpenOffer() {
        Node& offer = Build(R"(
            <node><Canvas order="10"/>
              <node name="TestOffer" use="styles/ui/price-button">
                <PurchaseButton product="gems1" price="Price"/>
              </node>
            </node>)");
        // The connection is tied to the offer node, and the counter is the sole evidence of a
        // completed purchase.
        offer.GetInChildren<PurchaseButton>()->completed.Connect(offer, [this] { ++completions; });
        Step();
    }

    int completions = 0;
};

TEST_F(Platform, OnlyAConfirmedPurchaseCompletesAndOnlyOnce) {
    OpenOffer();
    Tap("TestOffer");
    PressBack();
    // Back must not reach the menu beneath the purchase sheet, and the sheet must survive it,
    // since Cancel is tapped next.
    EXPECT_FALSE(IsShown("QuitDialog"));
    Tap("TestPurchase/Cancel");
    EXPECT_EQ(completions, 0);

    Tap("TestOffer");
    // Clicks the button directly, past the open sheet, to ask for the same product twice. One
    // acceptance must still give one completion.
    At("TestOffer").Get<Button>()->Click();
    Tap("TestPurchase/Accept");
    EXPECT_EQ(completions, 1);

    // A failing outcome is decided without a sheet, so the count stays at 1.
    LocalPlatform::Ins->purchases->outcome = Outcome::fail;
    Tap("TestOffer");
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(IsShown("TestPurchase"));
}

TEST_F(Platform, PricesAreWrittenAsTheLanguageHasIt) {
    Terms::SetLanguage(Language::Spanish);
    OpenOffer();
    EXPECT_EQ(TextOf("TestOffer/Price"), "0,99 US$");
}

TEST_F(Platform, TheSocialProfileIsGivenOnlyAfterAccepting) {
    SocialLogin& social = SocialLogin::Current();
    // Refusal comes first, while no earlier acceptance could have made the profile available.
    for (const bool accepts : {false, true}) {
        SocialLogin::Entries profile;
        social.LogIn({}, {});
        Tap(accepts ? "TestLogin/Accept" : "TestLogin/Cancel");
        social.Query("/me", {Scene::Root(), [&](const auto& entries) { profile = entries; }});
        Step(2);
        EXPECT_EQ(profile.contains("id"), accepts);
    }
    std::string picture;
    social.FetchPicture("1", 100, {Scene::Root(), [&](const auto& bytes) { picture = bytes; }});
    Step(2);
    // The width of the decoded picture must equal the size asked for, 100.
    EXPECT_EQ(Bitmap::Decode(picture).value().width, 100);
}

TEST_F(Platform, TheBannerIsInViewButOutsideTheLayout) {
    EXPECT_EQ(Footer::Height(), 0);
    Open("SettingUI");
    const Node& plate = At("BannerPlate");
    const Rect banner = plate.WorldTransform().Bounds(plate.LocalRect());
    // The banner's corner lies in the area the footer shows, yet its rectangle does not touch the
    // canvas, so it covers none of the layout.
    EXPECT_TRUE(plate.IsActive() && Footer::ShownArea().Contains(banner.min));
    EXPECT_FALSE(banner.Overlaps(Rect::Around(Vec2(0), canvasSize)));
    PressBack();
    Advance(0.5f);
    EXPECT_EQ(Footer::Height(), 0);
}

}  // namespace
}  // namespace korvel
