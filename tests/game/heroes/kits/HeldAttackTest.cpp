#include "engine/input/Input.h"
#include "game/battle/enemy/EnemyControl.h"
#include "support/EnemyTest.h"

namespace korvel {
namespace {

/// A new hero, or one with a five-hit weapon, holds Attack beside a raider that fights back and
/// cannot die. The lunges must not carry him past it, however close it stands.
class HeldAttack : public EnemyTest,
                   public testing::WithParamInterface<std::tuple<int, float, bool>> {
protected:
    void SetUp() override {
        const auto [hero, distance, fiveHits] = GetParam();
        OpenField({.hero = static_cast<HeroType>(hero)});
        if (fiveHits) {
            Hero().typeItemDetail = TypeItemDetail::Legendary;
            Hero().maxComboAttack = comboLength;
        }
        Hero().hp = Hero().currentHP = 1e6f;
        raider = &SpawnReady(EnemyType::enemy1, distance);
        raider->hp = raider->currentHP = 1e6f;
    }

    EnemyControl* raider = nullptr;
};

TEST_P(HeldAttack, HitsTheRaiderBesideHimAgainAndAgain) {
    int hits = 0;
    float health = raider->currentHP;
    Input::Press("Attack");
    AdvanceUntil(
        [&] {
            EXPECT_EQ(Hero().FacingSign(), 1);
            hits += raider->currentHP < health;
            health = raider->currentHP;
            return false;
        },
        5);
    Input::Release("Attack");
    // A combo takes a little over a second; a knock-down late in it makes the last hits miss.
    EXPECT_GE(hits, 7);
}

INSTANTIATE_TEST_SUITE_P(Kits, HeldAttack,
                         testing::Combine(testing::Range(1, 6), testing::Values(0.3f, 1.0f, 1.6f),
                                          testing::Bool()));

}  // namespace
}  // namespace korvel
