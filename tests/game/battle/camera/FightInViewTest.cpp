#include "game/devtools/FightInView.h"

#include "engine/input/Input.h"
#include "game/core/progress/DataListMap.h"
#include "support/BattleTest.h"

namespace korvel {
namespace {

constexpr int strongestHero = 100;

class FightInViewTest : public BattleTest {
protected:
    /// Holds a button for that long, and fails at the first frame that leaves the fight out.
    void Hold(std::string_view button, float seconds, std::string_view where) {
        if (!button.empty()) Input::Press(button);
        for (int frame = 0; frame < seconds * fps && !HasFailure(); ++frame) {
            Step();
            EXPECT_EQ(FightOutOfView(), "") << where << ", frame " << frame;
        }
        if (!button.empty()) Input::Release(button);
        Step();
    }

    /// Runs into the right wall, turns back to the room and strikes there, then does the same at
    /// the left wall, so that enemies come round behind him and are thrown back at each.
    void FightAtBothWalls(std::string_view battle) {
        for (const auto& [run, turn] :
             {std::pair("MoveRight", "MoveLeft"), {"MoveLeft", "MoveRight"}}) {
            const std::string where = fmt::format("{}, having held {}", battle, run);
            Hold(run, 6, where);
            Hold(turn, 0.05f, where);
            Hold("Attack", 3, where);
            Hold("", 1, where);
        }
    }
};

TEST_F(FightInViewTest, EveryLevelFileKeepsTheFightOnScreen) {
    for (int level = 1; level <= stageCount * levelsPerStage && !HasFailure(); ++level) {
        StartBattle({.level = level, .heroLevel = strongestHero});
        FightAtBothWalls(fmt::format("level {}", level));
    }
}

TEST_F(FightInViewTest, SurvivalKeepsTheFightOnScreen) {
    for (int wave : {1, 25}) {
        StartBattle({.mode = ModeGame::Servival, .level = wave, .heroLevel = strongestHero});
        FightAtBothWalls(fmt::format("survival wave {}", wave));
    }
}

TEST_F(FightInViewTest, TheArenaKeepsTheFightOnScreen) {
    StartBattle(
        {.mode = ModeGame::Arena, .heroLevel = strongestHero, .opponent = HeroType::Player3});
    ASSERT_TRUE(AdvanceUntil([] { return Hub().isReady; }, 10));
    FightAtBothWalls("the arena");
}

}  // namespace
}  // namespace korvel
