/*
 * Runs every hero's combo and five skills, made once by the player's hero and once by an opponent,
 * and compares what is seen with a table of expected effects. A move's effects are gathered as
 * bits over nine seconds, then the scene is compared with an inventory taken before it, so
 * anything left behind is caught. A second group lets each hero fight whole battles on auto fight
 * and strike from a jump.
 */
#include <algorithm>
#include <set>

#include "KitTest.h"
#include "engine/animation/AnimatedFigure.h"
#include "engine/audio/Audio.h"
#include "engine/render/camera/CameraRig.h"
#include "game/battle/camera/CameraControl.h"
#include "game/battle/damage/DamageController.h"
#include "game/battle/hub/BattlePad.h"

namespace korvel {
namespace {

// Each trait is a bit of its own, so a move's effects combine into one number and a single
// comparison catches both a missing effect and an unexpected one.
enum Trait { hurts = 1, buffs = 2, heals = 4, guards = 8, summons = 16, glows = 32, darkens = 64 };

constexpr int combo = 0;
/// By hero: the combo, and then the five skills.
constexpr int traits[5][6] = {
    {hurts, hurts, hurts | darkens, buffs | glows, heals, hurts | darkens},
    {hurts, hurts, guards, glows, hurts, hurts | darkens},
    {hurts, hurts | darkens, hurts | darkens, buffs | glows, hurts, hurts | darkens},
    {hurts, hurts, hurts | darkens, buffs | glows, hurts | darkens, hurts | summons | darkens},
    {hurts, hurts, hurts | darkens, hurts, buffs | glows, hurts | darkens},
};
/// What only the player's hero does to the screen.
constexpr int onScreen = glows | darkens;

std::vector<PlayerControl*> Heroes() {
    std::vector<PlayerControl*> heroes;
    // Looks only at the direct children of the root, in their order there.
    for (const Node* node : Scene::Root().Children()) {
        if (node->IsActive() && node->Get<PlayerControl>())
            heroes.push_back(node->Get<PlayerControl>());
    }
    return heroes;
}

/// All that is on show at the top of the scene, and every hit box that is on.
std::multiset<std::string> Inventory() {
    // A multiset, so that a second node of the same name counts as one more and not as the same
    // one.
    std::multiset<std::string> names;
    for (Node* top : Scene::Root().Children()) {
        top->ForEach([&](const Node& node) {
            if (node.IsActive() && (&node == top || node.Get<DamageController>()))
                names.insert(node.name);
        });
    }
    return names;
}

/// The hero, the move, and whether the arena's opponent makes it.
class EveryMove : public KitTest, public testing::WithParamInterface<std::tuple<int, int, bool>> {
protected:
    void SetUp() override {
        const auto [hero, move, asOpponent] = GetParam();
        Play(static_cast<HeroType>(hero));
        // For the player's move the hero casts at a foe at 2 with an ally just behind it at 2.5.
        // For the opponent's the hero becomes the foe, the caster stands at 2 and its ally at
        // -0.5, beyond the hero. Either way the ally is in the path of the blow.
        foe = asOpponent ? Hero() : AddTarget(2);
        // The arena's hero number starts at 0 and the parameter at 1, hence the subtraction.
        caster = asOpponent ? AddOpponent({.hp = "1000000", .hero_arena = hero - 1}, 2) : Hero();
        ally = AddTarget(asOpponent ? -0.5f : 2.5f,
                         caster->isEnemy ? TypeCharacter::Enemy : TypeCharacter::Actor);
        caster->FlipCharacter(asOpponent);
        // Half health leaves room for a heal to show: TraitsOnShow reports one as soon as the
        // share rises above 0.5.
        caster->currentHP = caster->hp / 2;
        caster->canAddBlood = false;
    }

    void Begin(int move) { Perform(*caster, move); }

    int TraitsOnShow() const {
        return (Lost(*foe) > 0 ? hurts : 0) | (caster->bonusAttack > 0 ? buffs : 0) |
               (caster->GetPerHp() > 0.5f ? heals : 0) |
               (caster->isProtect && caster->isReflect ? guards : 0) |
               (Heroes().size() > 3 ? summons : 0) | (ShowsBuff() ? glows : 0) |
               (ShowsOverlay() ? darkens : 0);
    }

    void ExpectNothingLeft(const std::multiset<std::string>& before) {
        // Lost and regained health stay after a move, so those two bits are let through; every
        // other trait must have ended.
        EXPECT_EQ(TraitsOnShow() & ~(hurts | heals), 0);
        EXPECT_FALSE(caster->isSkill || caster->isSkillLoop || caster->isAttacking);
        EXPECT_FALSE(caster->isProtect || caster->isReflect);
        EXPECT_TRUE(caster->canFlip && caster->isCantMoveAttack && caster->ani->visible);
        EXPECT_EQ(caster->CurrentAnimation(), "idle");
        EXPECT_EQ(Camera::Main()->fieldOfView, Camera::defaultFieldOfView);
        EXPECT_EQ(Hub().cameraControl->Rig().offset.x, 0);
        EXPECT_FALSE(Audio::IsPlaying("sounds/player2Skill1"));
        std::vector<std::string> left;
        // Needs both ranges sorted, which multisets are. A name found twice now and once before is
        // left over once.
        std::ranges::set_difference(Inventory(), before, std::back_inserter(left));
        EXPECT_EQ(left, std::vector<std::string>());
    }

    Ref<PlayerControl> caster;
    Ref<PlayerControl> foe;
    Ref<PlayerControl> ally;
};

TEST_P(EveryMove, HasItsEffectSparesItsOwnSideAndLeavesNothing) {
    const auto [hero, move, asOpponent] = GetParam();
    // An opponent's move must not touch the screen. The first hero's move 2 expects hurts |
    // darkens, 1 + 64 = 65, from the player but only hurts, 1, from the opponent.
    const int expected = traits[hero - 1][move] & (asOpponent ? ~onScreen : ~0);
    const auto before = Inventory();
    std::set<std::string> played;
    int seen = 0;
    Begin(move);
    for (int frame = 0; frame < 9 * fps; ++frame) {
        // Gathered over all frames, because effects come and go at different moments and no single
        // frame need show them all.
        seen |= TraitsOnShow();
        played.insert(caster->CurrentAnimation());
        Step();
    }

    EXPECT_EQ(seen, expected);
    EXPECT_EQ(played.contains("atk5"), move == combo);
    if (seen & summons) {
        EXPECT_EQ(Heroes().back()->IsEnemySide(), asOpponent);
        // Waits out the summoned fighter's lifetime; until it is gone, the summons bit and its
        // node would count as leftovers.
        Advance(30);
    }
    EXPECT_EQ(Lost(*ally), 0);
    EXPECT_GE(caster->GetPerHp(), 0.5f);
    ExpectNothingLeft(before);
}

TEST_P(EveryMove, CanBeCutShortAtAnyTime) {
    const int move = std::get<1>(GetParam());
    // Taken once for all three cuts, so leftovers of an early one are still found after a later
    // one.
    const auto before = Inventory();
    for (const float seconds : {0.35f, 0.7f, 1.4f}) {
        Begin(move);
        Advance(seconds);
        // Interrupts the caster in mid-move; the three moments aim at different stages of it.
        caster->Catch(0.1f);
        Step();
        for (PlayerControl* hero : Heroes()) {
            // Ends summoned fighters at once instead of waiting for their time. Heroes returned a
            // list of its own, so the loop does not depend on the scene's children staying as they
            // are.
            if (hero != caster.get() && hero != foe.get() && hero != ally.get()) hero->SetDie();
        }
        Advance(9);
        ExpectNothingLeft(before);
    }
}

INSTANTIATE_TEST_SUITE_P(Kits, EveryMove,
                         testing::Combine(testing::Range(1, 6), testing::Range(0, 6),
                                          testing::Bool()));

class EveryHero : public HeroTest, public testing::WithParamInterface<int> {
protected:
    static HeroType Type() { return static_cast<HeroType>(GetParam()); }
};

TEST_P(EveryHero, WinsTheFirstLevelOnAutoFight) {
    StartBattle({.hero = Type()});
    Hub().inputControl->AutoFight(true);
    ASSERT_TRUE(AdvanceUntil([] { return Hub().screen->IsDecided(); }, 180));
    // A decided battle need not be a won one, so the hero must also be alive.
    EXPECT_FALSE(Hero().isDead);
}

TEST_P(EveryHero, FightsEveryOpponentToAResult) {
    int wounded = 0;
    for (int other = 1; other <= 5; ++other) {
        SCOPED_TRACE(other);
        const auto opponent = static_cast<HeroType>(other);
        StartBattle(
            {.mode = ModeGame::Arena, .hero = Type(), .heroLevel = 20, .opponent = opponent});
        Hub().inputControl->AutoFight(true);
        // The hero heals, so he can end a fight as whole as he began it: look at his worst.
        float heroLowest = 1;
        float opponentLowest = 1;
        ASSERT_TRUE(AdvanceUntil(
            [&] {
                // The condition doubles as a sampler: each time it is asked it updates both
                // minimums, and only then says whether the fight is over.
                heroLowest = std::min(heroLowest, Hero().GetPerHp());
                opponentLowest =
                    std::min(opponentLowest, Director().playerControlEnemy->GetPerHp());
                return Hub().screen->IsDecided();
            },
            130));
        EXPECT_LT(heroLowest, 1);
        // Adds 1 for each opponent that was hurt at some point; four of the five are enough.
        wounded += opponentLowest < 1;
        Advance(6);
    }
    // Nobody can be hurt during a skill, so with luck an opponent wins without a scratch.
    EXPECT_GE(wounded, 4);
}

TEST_P(EveryHero, StrikesFromTheAir) {
    StartAlone({.hero = Type()});
    // Player3 gets his target at 4 units, the others at 1.2.
    PlayerControl& target = AddClone(TypeCharacter::Enemy, Type() == HeroType::Player3 ? 4 : 1.2f);
    Step(2);
    Hero().Jump();
    // Attacks 0.2 s after the jump, while the hero is still off the ground.
    Advance(0.2f);
    Hero().NormalAttack();
    ASSERT_TRUE(AwaitRest());
    EXPECT_LT(target.currentHP, target.hp);
}

INSTANTIATE_TEST_SUITE_P(Kits, EveryHero, testing::Range(1, 6));

}  // namespace
}  // namespace korvel
