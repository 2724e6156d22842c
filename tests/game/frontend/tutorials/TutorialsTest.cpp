#include "engine/ui/Button.h"
#include "game/menu/Onboarding.h"
#include "support/MenuTest.h"

namespace korvel {
namespace {

class MenuTutorial : public MenuTest {
protected:
    MenuTutorial() {
        SetOnboarding(Onboarding::firstBattleOver);
        Scene::Load(Config::SCENE_MENU);
        Step(3);
    }
};

TEST_F(MenuTutorial, TheTourIgnoresHastyTapsAndEndsByLightingTheEquipment) {
    for (int i = 0; i < 3; ++i) At("IntroUI").Get<Button>()->Click();
    Advance(0.6f);
    for (const char* page : {"IntroEquip", "IntroStore", "IntroGift", "IntroAchie"}) {
        EXPECT_TRUE(IsShown(page)) << page;
        Tap("IntroUI");
    }
    EXPECT_EQ(CurrentOnboarding(), Onboarding::menuTutorial);
    EXPECT_FALSE(IsTappable("Level1") || IsShown("BtnShop2"));
    EXPECT_LT(
        glm::distance(At("BtnEquipment2").WorldPosition(), At("BtnEquipment").WorldPosition()), 20);
    Tap("BtnEquipment2");
    EXPECT_TRUE(IsShown("BtnShop2"));
}

TEST_F(MenuTutorial, EachHintFramesItsDoorOnTheScreenAndPointsAtItWithoutCoveringAnother) {
    const auto rectOf = [](const Node& node) {
        return node.WorldTransform().Bounds(node.LocalRect());
    };
    const std::pair<const char*, const char*> tour[] = {{"IntroEquip", "BtnEquipment"},
                                                        {"IntroStore", "BtnShop"},
                                                        {"IntroGift", "BtnGift"},
                                                        {"IntroAchie", "BtnAchievment"}};
    Advance(0.6f);
    for (const auto& [page, lit] : tour) {
        Tap("IntroUI");
        ASSERT_TRUE(IsShown(page)) << page;
        const Rect screen = rectOf(At("IntroUI"));
        const Rect frame = rectOf(At(page));
        EXPECT_EQ(frame.Intersection(screen).Size(), frame.Size()) << page << " is cut";
        EXPECT_TRUE(frame.Contains(rectOf(At(lit)).Center())) << page;
        const Rect arrow = rectOf(At(std::string(page) + "/Arrow/Tip"));
        for (const Node* door : At("Doors").Children()) {
            if (!door->IsActive() || door->name == lit) continue;
            const Rect covered = arrow.Intersection(rectOf(*door));
            EXPECT_TRUE(covered.IsEmpty()) << page << " covers " << door->name;
        }
    }
}

TEST_F(MenuTutorial, TheUpgradesCardsLeaveWhatTheyAreAboutInSight) {
    const auto rectOf = [](const Node& node) {
        return node.WorldTransform().Bounds(node.LocalRect());
    };
    const auto expectClear = [&](const std::string& hint, std::vector<std::string> inSight) {
        ASSERT_TRUE(IsShown(hint)) << hint;
        Step(2);
        std::vector<const Node*> covers{&At(hint + "/Card")};
        if (const Node& arrow = At(hint + "/Arrow"); arrow.IsActive()) {
            covers.push_back(&At(hint + "/Arrow/Tip"));
        }
        for (const Node* cover : covers) {
            for (const std::string& path : inSight) {
                EXPECT_TRUE(rectOf(*cover).Intersection(rectOf(At(path))).IsEmpty())
                    << hint << "/" << cover->name << " covers " << path;
            }
        }
    };
    Advance(0.6f);
    for (int page = 0; page < 5; ++page) {
        Tap("IntroUI");
        Advance(0.6f);
    }
    Tap("BtnEquipment2");
    expectClear("IntroUpgrade", {"Detail/ItemName", "Detail/ItemStats", "EquipUI/Totals"});
    Tap("IntroUpgrade");
    expectClear("IntroConfirm",
                {"EquipUpgrade/Stats", "EquipUpgrade/Workbench", "EquipUpgrade/Step"});
    Tap("IntroConfirm");
    expectClear("IntroClose", {"EquipUI/Totals", "EquipUI/HeroName", "EquipStatic/Slots"});
}

TEST_F(MenuTutorial, SkipEndsItAll) {
    Tap("IntroUI/Skip");
    EXPECT_EQ(CurrentOnboarding(), Onboarding::done);
    EXPECT_TRUE(IsTappable("Level1"));
}

TEST_F(MenuTutorial, TheShopsTourKeepsItsPlaceAndEndsTheOnboarding) {
    Node& tour = Scene::Instantiate({"frontend/tutorials/IntroShop"}, &At("CanvasMenu"));
    for (const char* hint : {"HintHeroes", "HintGear", "HintBoosters", "HintPacks"}) {
        tour.SetActive(true);
        Step(2);
        EXPECT_TRUE(tour.Find(hint)->IsActive()) << hint;
        EXPECT_EQ(CurrentOnboarding(), Onboarding::menuTutorial);
        tour.Get<Button>()->Click();
        tour.SetActive(false);
        Advance(1.1f);
    }
    EXPECT_EQ(CurrentOnboarding(), Onboarding::done);
}

}  // namespace
}  // namespace korvel
