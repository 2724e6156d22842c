/*
 * Plays ten enemy kinds, 3 to 12, through the moves that set them apart: sequences, armour,
 * dodges, cool-downs and the helpers they spawn. The fixture starts the clock late enough for
 * first cool-downs to be over, logs the clips an enemy begins with their time and place, and keeps
 * the hero whole while time runs. A test spawns an enemy, starts its log, holds or moves it frame
 * by frame, and then reads the log back to compare the gaps between clips. A log starts at the
 * call that asks for it, so it must be opened before the move of interest. Moves left to chance
 * are repeated many times and judged by their share.
 */
#include <cmath>
#include <optional>

#include "engine/animation/AnimatedFigure.h"
#include "engine/physics/Rigidbody.h"
#include "game/battle/hero/PlayerControl.h"
#include "game/battle/hub/BattleHud.h"
#include "game/battle/hub/PrefabControl.h"
#include "game/battle/hub/StatCurves.h"
#include "game/core/services/ObjectPool.h"
#include "support/EnemyTest.h"

namespace korvel {
namespace {

/// Opens up what only kinds may read.
struct Open : EnemyControl {
    using EnemyControl::attackLevel;
    using EnemyControl::timeAttack;
};

// A member named through the using-declaration still has the type of a pointer to a member of
// EnemyControl, so it can be applied to any enemy without a cast to Open.
float AttackLevel(const EnemyControl& enemy) {
    return enemy.*(&Open::attackLevel);
}
float CoolDown(const EnemyControl& enemy) {
    return (enemy.*(&Open::timeAttack)).seconds;
}

/// A clip that an enemy began, and when.
struct Begun {
    std::string clip;
    float at;
    // Where the enemy stood when the clip began, which lets a test measure the way covered between
    // two clips.
    float x;
};

class KindMovesTest : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        // Maximum and current health are set alike, as Endure later measures a blow by the
        // difference between them.
        Hero().hp = Hero().currentHP = 1'000'000;
        // Past every kind's first cool-down, which counts from the start of the game's clock.
        Advance(10);
    }

    /// Notes every clip that the enemy begins on its first track from now on.
    std::vector<Begun>& Watch(EnemyControl& enemy) {
        // Each log sits in its own allocation, so adding another to `logs` may move the owning
        // pointers but not the vectors. The callback's raw pointer and the returned reference
        // therefore hold until the fixture is destroyed.
        auto& log = logs.emplace_back(std::make_unique<std::vector<Begun>>());
        std::vector<Begun>* out = log.get();
        EnemyControl* watched = &enemy;
        enemy.ani->started.Connect(Hub(), [out, watched](const std::string& clip) {
            out->push_back({clip, Time::Now(), watched->node().position.x});
        });
        return *log;
    }

    /// Lets the hero take what comes, and keeps him whole. Gives the largest single blow.
    float Endure(float seconds, const std::function<bool()>& until = {}) {
        // The hero is refilled right after each reading, so a reading holds the loss since the
        // last frame alone. Two blows that land in the same frame are added together. An empty
        // `until` lets the whole time pass; a given one is asked after the refill.
        float largest = 0;
        AdvanceUntil(
            [&] {
                largest = std::max(largest, Hero().hp - Hero().currentHP);
                Hero().currentHP = Hero().hp;
                return until && until();
            },
            seconds);
        return largest;
    }

    /// Endures the time with the enemy held this far to the right.
    void HoldAt(EnemyControl& enemy, float x, float seconds) {
        // The place is an absolute x, not a distance from the hero, and it is set again on each
        // frame so that steps of the enemy's own cannot add up.
        Endure(seconds, [&] {
            enemy.node().position.x = x;
            return false;
        });
    }

    // Strictly later than `after`, so a clip begun at that very moment does not count. The default
    // of -1 lets everything in, as the clock does not run below zero. The result is a copy and
    // stays good while the log grows.
    static std::optional<Begun> First(const std::vector<Begun>& log, const std::string& clip,
                                      float after = -1) {
        for (const Begun& begun : log)
            if (begun.clip == clip && begun.at > after) return begun;
        return std::nullopt;
    }

    static std::vector<std::string> Clips(const std::vector<Begun>& log) {
        std::vector<std::string> clips;
        for (const Begun& begun : log) clips.push_back(begun.clip);
        return clips;
    }
    /// Only those of the clips that are one of the two, in order.
    static std::vector<std::string> Clips(const std::vector<Begun>& log, std::string_view one,
                                          std::string_view other) {
        std::vector<std::string> clips;
        for (const Begun& begun : log)
            if (begun.clip == one || begun.clip == other) clips.push_back(begun.clip);
        return clips;
    }

    // Takes the last entry of the pool's list, or null if none is out. The pointer does not keep
    // the node alive or spawned.
    static Node* SpawnedOf(const Template& source) {
        const auto spawned = ObjectPool::GetSpawned(source);
        return spawned.empty() ? nullptr : spawned.back().get();
    }

    /// How long one frame is.
    float Frame() const { return static_cast<float>(1 / fps); }

    // Must outlive the callbacks that Watch connects, since they write through plain pointers into
    // these vectors.
    std::vector<std::unique_ptr<std::vector<Begun>>> logs;
};

// Kind 3

TEST_F(KindMovesTest, ABruteHoldsItsBlowUpThenDownAndRepeatsItOnlyWhenItsCountAllows) {
    EnemyControl& brute = SpawnReady(EnemyType::enemy3, 1.2f);
    auto& log = Watch(brute);
    std::vector<bool> armoured;  // for each swing that began
    std::string clip;
    Endure(80, [&] {
        // The armour is noted on the first frame of each new raise, and it must be gone whenever
        // the brute comes to idle.
        if (brute.CurrentAnimation() != clip) {
            clip = brute.CurrentAnimation();
            if (clip == "raise") armoured.push_back(brute.notTakeHit);
            if (clip == "idle") {
                EXPECT_FALSE(brute.notTakeHit);
            }
        }
        // Held within reach on each frame, so that it goes on swinging at the hero.
        brute.node().position.x = 1.2f;
        return false;
    });

    // Each swing: raise, hold up for its time, smash, pant for its time, recover.
    int sequences = 0, repeats = 0, count = 0;
    // Whether the swing about to be read was announced by the one before it as its repeat.
    bool swingIsRepeat = false;
    size_t swing = 0;
    // A swing is read as five clips, so one that the end of the log cuts off is left out.
    for (size_t i = 0; i + 4 < log.size(); ++i) {
        if (log[i].clip != "raise") continue;
        SCOPED_TRACE(testing::Message() << "swing at " << log[i].at);
        ASSERT_EQ(log[i + 1].clip, "hold");
        ASSERT_EQ(log[i + 2].clip, "smash");
        ASSERT_EQ(log[i + 3].clip, "pant");
        ASSERT_EQ(log[i + 4].clip, "recover");
        EXPECT_NEAR(log[i + 2].at - log[i + 1].at, 0.72f, 1.5f * Frame());
        EXPECT_NEAR(log[i + 4].at - log[i + 3].at, 0.6f, 1.5f * Frame());
        // The first swing of a sequence is in armour, the repeated one is not.
        ASSERT_LT(swing, armoured.size());
        // Both lists have one entry for each raise, in the same order, so `swing` finds the armour
        // of the raise at `i`.
        EXPECT_EQ(armoured[swing], !swingIsRepeat);
        // The count follows the rule for repeats. A first swing makes it 1, and a repeat makes it
        // 2, which sets it back to 0 once the repeated swing ends. Without a repeat it stays 1,
        // the next sequence brings it to 2, and a repeat there would fail the check on the count.
        if (!swingIsRepeat) ++count, ++sequences;
        const bool repeated = i + 5 < log.size() && log[i + 5].clip == "raise";
        if (repeated) {
            EXPECT_LE(count, 1) << "a second repeat, or one that its count forbids";
            ++count, ++repeats;
        } else if (count >= 2) {
            count = 0;
        }
        swingIsRepeat = repeated;
        ++swing;
    }
    // Guards against an empty result: with no swings, or no repeats among them, the loop above
    // would have proved little.
    EXPECT_GE(sequences, 10);
    EXPECT_GT(repeats, 0);
}

TEST_F(KindMovesTest, ABruteRepeatsMoreOftenAtHalfHealthOrLess) {
    // Many sequences, for the odds; the frame rate does not change them.
    fps = 30;
    for (const auto& [share, chance] : {std::pair{1.0f, 0.46f}, std::pair{0.5f, 0.66f}}) {
        EnemyControl& brute = SpawnReady(EnemyType::enemy3, 1.2f);
        auto& log = Watch(brute);
        Endure(800, [&] {
            // Set anew on each frame, so the share of health stays exact for the whole run.
            brute.currentHP = brute.hp * share;
            brute.node().position.x = 1.2f;
            return false;
        });
        // Only a sequence that begins with its count at 0 may repeat; one that does not repeat
        // leaves it at 1, and the next then cannot.
        int mayRepeat = 0, repeated = 0;
        bool canRepeat = true, inRepeat = false;
        for (size_t i = 0; i + 5 < log.size(); ++i) {
            // Each recover ends one swing, and the clip after it tells whether the swing was
            // repeated. The recover that closes a repeated swing is skipped, as it was no chance
            // for a repeat, and it makes the next sequence eligible again.
            if (log[i].clip != "recover") continue;
            const bool again = log[i + 1].clip == "raise";
            if (inRepeat) {
                inRepeat = false;
                canRepeat = true;
                continue;
            }
            if (canRepeat) {
                ++mayRepeat;
                repeated += again;
                inRepeat = again;
                canRepeat = false;
            } else {
                EXPECT_FALSE(again) << log[i].at;
                canRepeat = true;
            }
        }
        // With 80 chances, a share near 0.46 has a standard deviation of about 0.056, so the
        // margin of 0.15 is some 2.7 of them. Fewer chances would make the check fail by bad luck.
        ASSERT_GE(mayRepeat, 80) << share;
        EXPECT_NEAR(static_cast<float>(repeated) / mayRepeat, chance, 0.15f) << share;
        // Kept out of the way, so that the next is a fresh one whose count starts at 0.
        brute.cantMove = true;
        brute.node().position.x = 30;
    }
}

TEST_F(KindMovesTest, ABruteTakesHitsInItsFirstSwingWithoutFlinching) {
    EnemyControl& brute = SpawnReady(EnemyType::enemy3, 1.2f);
    ASSERT_TRUE(AdvanceUntil([&] { return brute.CurrentAnimation() == "hold"; }, 5));
    const float health = brute.currentHP;
    Strike(brute, {.damage = 10});
    // Armour stops the flinch and not the damage: the health falls by the full 10 while the clip
    // goes on.
    EXPECT_EQ(brute.currentHP, health - 10);
    EXPECT_EQ(brute.CurrentAnimation(), "hold");
    EXPECT_TRUE(AdvanceUntil([&] { return brute.CurrentAnimation() == "smash"; }, 1));

    // A repeated swing has no armour: a hit stops it, and nothing of it comes back after.
    ASSERT_TRUE(AdvanceUntil(
        [&] {
            Hero().currentHP = Hero().hp;
            brute.node().position.x = 1.2f;
            // A hold without armour is that of a repeated swing. Repeats come by chance, so up to
            // a minute is allowed, with the brute kept in reach and the hero whole.
            return brute.CurrentAnimation() == "hold" && !brute.notTakeHit;
        },
        60));
    Strike(brute, {.damage = 10});
    EXPECT_EQ(brute.CurrentAnimation(), "hit");
    ASSERT_TRUE(AdvanceUntil([&] { return brute.CurrentAnimation() != "hit"; }, 2));
    // A second is longer than the 0.72 for which a blow is held up, so a timer left over from the
    // stopped swing would show itself here as a smash.
    EXPECT_FALSE(AdvanceUntil([&] { return brute.CurrentAnimation() == "smash"; }, 1));
}

// Kind 5

TEST_F(KindMovesTest, ALancerBlocksHalfTheHitsAndABlockedSkillIsNoComboHit) {
    EnemyControl& lancer = SpawnReady(EnemyType::enemy5, 3);
    lancer.cantMove = true;
    // Enough health for both rounds of hits. A float near a million still has steps of 0.0625, so
    // a loss of 1 shows, and unchanged health means that the hit was blocked.
    lancer.hp = lancer.currentHP = 1e6f;
    for (const bool isSkill : {false, true}) {
        int blocked = 0, combo = 0;
        constexpr int hits = 400;
        for (int hit = 0; hit < hits; ++hit) {
            const float health = lancer.currentHP;
            const int before = Hub().uiGamePlay->CountComboHit();
            Strike(lancer, {.damage = 1, .isSkill = isSkill});
            Step();
            if (lancer.currentHP == health) {
                ++blocked;
                combo += Hub().uiGamePlay->CountComboHit() - before;
            }
        }
        // Of 400 hits 200 should be blocked, with a margin of 40. The standard deviation is 10, so
        // chance alone hardly ever breaks this.
        EXPECT_NEAR(blocked, hits / 2, hits / 10) << isSkill;
        // A blocked normal hit still adds one to the combo, a blocked skill adds nothing.
        EXPECT_EQ(combo, isSkill ? 0 : blocked) << isSkill;
    }
}

TEST_F(KindMovesTest, ALancerCanBeHurtWhileItAppears) {
    EnemyControl& lancer = Spawn(EnemyType::enemy5, 3);
    // Spawned without waiting for it to be ready. Half of its hits are blocked, so a dozen are
    // struck: all of them being blocked has a chance of 1 in 4096.
    for (int hit = 0; hit < 12; ++hit) Strike(lancer, {.damage = 1});
    EXPECT_FALSE(lancer.canStart);
    EXPECT_LT(lancer.currentHP, lancer.hp);
}

TEST_F(KindMovesTest, ALancerDashesItsLengthForwardsInItsTime) {
    for (const float side : {3.0f, -3.0f}) {
        EnemyControl& lancer = SpawnReady(EnemyType::enemy5, side);
        auto& log = Watch(lancer);
        // The brake begins where the dash ends, so the two entries in the log give both the dash's
        // time and its length.
        ASSERT_TRUE(AdvanceUntil([&] { return lancer.CurrentAnimation() == "brake"; }, 6));
        const auto dash = First(log, "dash");
        const auto brake = First(log, "brake");
        ASSERT_TRUE(dash && brake);
        EXPECT_NEAR(brake->at - dash->at, 0.28f, 1.5f * Frame()) << side;
        // Towards the hero, whichever side it is on.
        EXPECT_NEAR(brake->x - dash->x, side > 0 ? -2.2f : 2.2f, 0.05f) << side;
        ObjectPool::Recycle(lancer);
    }
}

// Kind 4

TEST_F(KindMovesTest, ARollerAttacksBeforeItCanRollAndThenRollsItsWholeWayInArmour) {
    EnemyControl& roller = SpawnReady(EnemyType::enemy4, 6);
    auto& log = Watch(roller);
    ASSERT_TRUE(AdvanceUntil([&] { return roller.isAttacking; }, 6));
    EXPECT_EQ(roller.CurrentAnimation(), "attack") << "it walked up and attacked first";

    // Out of reach again, half of the rolls of the dice send it rolling at once.
    std::optional<Begun> curl;
    // At even odds thirty failures in a row are practically impossible, so the loop ends with a
    // roll unless the move is broken.
    for (int tries = 0; tries < 30 && !curl; ++tries) {
        AdvanceUntil([&] { return !roller.isAttacking; }, 5);
        // Taken after the attack has ended, so that a curl from an earlier try cannot be found.
        const float from = Time::Now();
        roller.node().position.x = Hero().node().position.x + 5;
        Advance(0.3f);
        curl = First(log, "curl", from);
        if (!curl) {
            // A failed roll stands until the next attack: it walks in, however long it is away.
            Advance(2);
            EXPECT_FALSE(First(log, "curl", from)) << "a roll again before an attack";
            // Brought within reach to make it attack, since a new roll of the dice has to wait for
            // that.
            roller.node().position.x = Hero().node().position.x + 1;
            AdvanceUntil([&] { return roller.isAttacking; }, 5);
        }
    }
    ASSERT_TRUE(curl);
    EXPECT_TRUE(roller.notTakeHit);
    EXPECT_FLOAT_EQ(roller.attack, StatCurves::GetDamage(1, 28));
    EXPECT_EQ(ObjectPool::CountSpawned({"enemies/roller/Warning"}), 1);
    // The warning belongs 0.77 above the node that carries the numbers over the roller's head.
    const Vec2 over = roller.node().Find("Crown/Numbers")->WorldPosition() + Vec2(0, 0.77f);
    const Node& warning = *SpawnedOf({"enemies/roller/Warning"});
    EXPECT_NEAR(warning.WorldPosition().x, over.x, 0.01f);
    EXPECT_NEAR(warning.WorldPosition().y, over.y, 0.01f);

    // A hit on the way changes nothing but its health.
    Strike(roller, {.damage = 5, .isFall = true});
    // The hit is struck during the armoured move and asks for a fall as well. Reaching idle with
    // the times and the length below intact shows that it broke nothing off.
    ASSERT_TRUE(AdvanceUntil([&] { return roller.CurrentAnimation() == "idle"; }, 6));
    const auto rev = First(log, "rev", curl->at);
    const auto launch = First(log, "launch", curl->at);
    ASSERT_TRUE(rev && launch);
    EXPECT_NEAR(launch->at - rev->at, 0.9f, 1.5f * Frame());
    // Measured from the launch, not from the curl. Nine in 1.8 seconds is a speed of 5, and from 5
    // to the right of the hero it ends about 4 beyond him.
    const float rolled = roller.node().position.x - launch->x;
    EXPECT_NEAR(rolled, -9, 0.05f);
    EXPECT_NEAR(Time::Now() - launch->at, 1.8f, 1.5f * Frame());
    EXPECT_FALSE(roller.notTakeHit);

    // The normal attack then waits a whole cool-down, though the hero is within reach.
    const float ended = Time::Now();
    roller.node().position.x = Hero().node().position.x + 1;
    ASSERT_TRUE(AdvanceUntil([&] { return roller.CurrentAnimation() == "attack"; }, 5));
    // The wait counts from the end of the roll, so a roll also puts off the normal attack.
    EXPECT_NEAR(Time::Now() - ended, CoolDown(roller), 1.5f * Frame());
}

TEST_F(KindMovesTest, AMinibossRollerHasATenthMoreHealth) {
    EnemyControl& roller = Spawn(EnemyType::enemy4);
    roller.Init(4, EnemyType::enemy4);
    const float health = roller.hp;
    roller.Init(4, EnemyType::enemy4, 0, 0, true);
    // The same enemy is set up twice at level 4, and only the last argument differs. The health is
    // a float and comes first in the product, so 10 / 100 is not cut to zero: 200 would become
    // 220.
    EXPECT_FLOAT_EQ(roller.hp, health + health * 10 / 100);
    EXPECT_FLOAT_EQ(roller.currentHP, roller.hp);
}

// Kind 6

TEST_F(KindMovesTest, ARootcallerStaysRootedFiveSecondsAfterItsSpiritComesAndWaitsItsCoolDown) {
    const Template spirit{"enemies/rootcaller/Spirit"};
    EnemyControl& caster = SpawnReady(EnemyType::enemy6, 3);
    auto& log = Watch(caster);
    ASSERT_TRUE(AdvanceUntil([&] { return ObjectPool::CountSpawned(spirit) == 1; }, 6));
    const float summoned = Time::Now();
    // Rooted from the moment the spirit is out, and the five seconds below are counted from there.
    EXPECT_TRUE(caster.cantMove);
    ASSERT_TRUE(AdvanceUntil([&] { return !caster.cantMove; }, 6));
    EXPECT_NEAR(Time::Now() - summoned, 5, 1.5f * Frame());

    caster.node().position.x = Hero().node().position.x + 3;
    ASSERT_TRUE(AdvanceUntil([&] { return First(log, "attack", summoned).has_value(); }, 6));
    // The cool-down starts when the caster is released, not when it casts, so the two times add
    // up.
    EXPECT_NEAR(Time::Now() - summoned, 5 + CoolDown(caster), 1.5f * Frame());
}

TEST_F(KindMovesTest, ARootcallerTakenFromThePoolWaitsAWholeCoolDownBeforeItsFirstCast) {
    EnemyControl& caster = SpawnReady(EnemyType::enemy6, 3);
    Advance(0.2f);
    const float recycled = Time::Now();
    ObjectPool::Recycle(caster);
    EnemyControl& again = SpawnReady(EnemyType::enemy6, 3);
    // The pool must hand back the same object. A fresh one would pass or fail without saying
    // anything about a reused one's cool-down.
    ASSERT_EQ(&again, &caster);
    ASSERT_TRUE(AdvanceUntil([&] { return again.CurrentAnimation() == "attack"; }, 6));
    // Counted from the recycling, so the time that the second spawning takes is part of the wait.
    EXPECT_NEAR(Time::Now() - recycled, CoolDown(again), 1.5f * Frame());
}

TEST_F(KindMovesTest, ASpiritStrikesWhereItMeetsTheHeroAndRisesAway) {
    const Template spirit{"enemies/rootcaller/Spirit"};
    const Template strike{"enemies/rootcaller/Strike"};
    EnemyControl& caster = SpawnReady(EnemyType::enemy6, 3);
    ASSERT_TRUE(AdvanceUntil([&] { return ObjectPool::CountSpawned(spirit) == 1; }, 6));
    Node& follower = *SpawnedOf(spirit);
    AnimatedFigure& figure = *follower.Find("Figure")->Get<AnimatedFigure>();
    (void)caster;

    // It closes in on a point 2.6 over the hero, by 1.6 of the way a second across and 3 up.
    Vec2 last = follower.WorldPosition();
    int followed = 0;
    ASSERT_TRUE(AdvanceUntil(
        [&] {
            const Vec2 now = follower.WorldPosition();
            // Checked on idle frames in which the spirit moved; other clips follow their own
            // paths.
            if (figure.CurrentClip() == "idle" && now != last) {
                const Vec2 hero = Hero().node().WorldPosition();
                const float dt = Time::Delta();
                // At 60 frames a second a frame covers about 2.7% of the gap across and 5% of the
                // gap in height. The cap at 1 keeps a very long frame from carrying it past its
                // goal.
                EXPECT_NEAR(now.x, last.x + (hero.x - last.x) * std::min(1.6f * dt, 1.f), 1e-4f);
                EXPECT_NEAR(now.y, last.y + (hero.y + 2.6f - last.y) * std::min(3 * dt, 1.f),
                            1e-4f);
                ++followed;
            }
            last = now;
            return figure.CurrentClip() == "strike";
        },
        8));
    // Makes sure that the formula was really tested on a number of frames, and not skipped on all
    // of them.
    EXPECT_GT(followed, 10);
    const float struck = Time::Now();
    // It strikes once it is within 0.2 of the hero across, with a little more allowed for the last
    // step.
    EXPECT_LE(std::abs(follower.WorldPosition().x - Hero().node().position.x), 0.2f + 0.05f);
    ASSERT_TRUE(AdvanceUntil([&] { return ObjectPool::CountSpawned(strike) > 0; }, 1));
    EXPECT_NEAR(Time::Now() - struck, 0.3f, 1.5f * Frame());
    const Node& effect = *SpawnedOf(strike);
    EXPECT_NEAR(effect.WorldPosition().x, follower.WorldPosition().x, 0.05f);
    // The effect appears at a fixed height below the spirit, wherever the spirit itself hangs.
    EXPECT_NEAR(effect.WorldPosition().y, -1.7f, 0.01f);

    const float top = follower.WorldPosition().y;
    ASSERT_TRUE(AdvanceUntil([&] { return figure.CurrentClip() != "strike"; }, 2));
    // One frame back, because the change of clip is seen at the end of the frame in which the rise
    // began.
    const float rising = Time::Now() - Frame();
    ASSERT_TRUE(AdvanceUntil([&] { return !follower.IsActive(); }, 2));
    EXPECT_NEAR(Time::Now() - rising, 1, 1.5f * Frame());
    EXPECT_NEAR(follower.position.y - top, 2.6f, 0.05f);
}

// Kind 7

TEST_F(KindMovesTest, ACutthroatThrowsAfterEveryThirdAttack) {
    EnemyControl& cutthroat = SpawnReady(EnemyType::enemy7, 1.2f);
    auto& log = Watch(cutthroat);
    // Held in reach throughout, so the order of moves depends on the count of attacks and not on
    // the distance.
    HoldAt(cutthroat, 1.2f, 25);
    const std::vector<std::string> moves = Clips(log, "attack", "throw");
    ASSERT_GE(moves.size(), 8u);
    for (size_t i = 0; i < moves.size(); ++i)
        EXPECT_EQ(moves[i], i % 4 == 3 ? "throw" : "attack") << i;
    // A knife may have returned to the pool by now, so those in flight and those put away both
    // count as proof of a throw.
    EXPECT_EQ(ObjectPool::CountSpawned({"enemies/cutthroat/Knife"}) +
                      ObjectPool::CountPooled({"enemies/cutthroat/Knife"}) >
                  0,
              true);
}

TEST_F(KindMovesTest, ACutthroatVanishesFromAThirdOfTheHitsAndComesBackThreeFurtherOff) {
    EnemyControl& cutthroat = SpawnReady(EnemyType::enemy7, 3);
    cutthroat.hp = cutthroat.currentHP = 1e6f;
    int vanished = 0, combo = 0, counted = 0;
    constexpr int hits = 300;
    for (int hit = 0; hit < hits; ++hit) {
        // A landed hit leaps it back a tenth of a second later.
        Advance(0.15f);
        AdvanceUntil([&] { return !cutthroat.cantMove && cutthroat.CurrentAnimation() != "leap"; },
                     2);
        // Put back at 3 before each hit, as a leap or a vanishing has moved it. The move during
        // the next vanishing is measured from this place.
        cutthroat.node().position.x = 3;
        const float health = cutthroat.currentHP;
        const int before = Hub().uiGamePlay->CountComboHit();
        const bool isSkill = hit % 2 == 1;
        Strike(cutthroat, {.damage = 1, .isSkill = isSkill});
        // Lost health means that the hit landed. What follows concerns the hits it vanished from.
        if (cutthroat.currentHP != health) continue;
        ++vanished;
        combo += Hub().uiGamePlay->CountComboHit() - before;
        counted += !isSkill;
        // Unflipped it faces left, which is -1, so the check below expects 3 + 3 = 6: three
        // further away from a hero on its left.
        const float facing = cutthroat.IsFlipChar() ? 1 : -1;
        if (vanished > 3) continue;

        // It burns away in ten steps of a fiftieth of a second, is moved three back, and comes
        // back in ten more.
        SCOPED_TRACE(vanished);
        // Frames of 0.004 seconds give five to each step of 0.02, so no tenth can slip by between
        // two frames. The usual rate is restored before the margins below are worked out from
        // Frame.
        fps = 250;
        const float from = Time::Now();
        std::vector<float> steps{0};
        float movedAt = -1, endedAt = -1;
        AdvanceUntil(
            [&] {
                const float raw = cutthroat.ani->look.dissolve;
                const float dissolve = std::round(raw * 10) / 10;
                EXPECT_NEAR(raw, dissolve, 1e-5f) << "a step between the tenths";
                if (dissolve != steps.back()) steps.push_back(dissolve);
                // Noted once, on the first frame it stands elsewhere. That has to fall at the
                // tenth step, when it is fully dissolved, so that the jump is not seen.
                if (movedAt < 0 && cutthroat.node().position.x != 3) movedAt = Time::Now() - from;
                if (!cutthroat.cantMove) endedAt = Time::Now() - from;
                return endedAt >= 0;
            },
            1);
        fps = 60;
        EXPECT_EQ(steps,
                  (std::vector<float>{0,    0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1,
                                      0.9f, 0.8f, 0.7f, 0.6f, 0.5f, 0.4f, 0.3f, 0.2f, 0.1f, 0}));
        EXPECT_NEAR(movedAt, 0.2f, 1.5f * Frame());
        EXPECT_NEAR(endedAt, 0.4f, 1.5f * Frame());
        EXPECT_NEAR(cutthroat.node().position.x, 3 - 3 * facing, 0.01f);
    }
    // Expects 90 of the 300 hits, with a margin of 27, or more than three standard deviations of
    // about 8.
    EXPECT_NEAR(vanished, hits * 0.3f, hits * 0.09f);
    // The combo grew by one for each normal hit that it vanished from and by nothing for a skill.
    EXPECT_EQ(combo, counted);
}

TEST_F(KindMovesTest, ACutthroatLeapsBackFromANormalHitButNotFromASkill) {
    for (const bool isSkill : {true, false}) {
        EnemyControl& cutthroat = SpawnReady(EnemyType::enemy7, 3);
        cutthroat.hp = cutthroat.currentHP = 1e6f;
        auto& log = Watch(cutthroat);
        // Until a hit lands.
        float struck = 0;
        // A hit may miss because it vanished, so it is struck again until health is lost. Zero can
        // stand for "not yet", as the set-up has already moved the clock past it.
        for (int hit = 0; hit < 40 && !struck; ++hit) {
            AdvanceUntil([&] { return !cutthroat.cantMove; }, 1);
            const float health = cutthroat.currentHP;
            Strike(cutthroat, {.damage = 1, .isSkill = isSkill});
            if (cutthroat.currentHP < health) struck = Time::Now();
        }
        ASSERT_GT(struck, 0);
        const float x = cutthroat.node().position.x;
        // Long enough for the delay of a tenth and the leap itself, so that a missing leap means
        // it will not come.
        Advance(0.7f);
        const auto leap = First(log, "leap", struck - 0.01f);
        EXPECT_EQ(leap.has_value(), !isSkill);
        if (leap) {
            EXPECT_NEAR(leap->at - struck, 0.1f, 1.5f * Frame());
            // Its velocityJump of 2.5, less what its clip's end event cuts short.
            EXPECT_NEAR(std::abs(cutthroat.node().position.x - x), 2.4f, 0.15f);
        }
        ObjectPool::Recycle(cutthroat);
    }
}

// Kind 8

TEST_F(KindMovesTest, APouncerLeapsAtOnceToStopShortOfTheHeroWithHalfAgainItsDamage) {
    for (const float distance : {3.0f, -3.5f}) {
        EnemyControl& pouncer = SpawnReady(EnemyType::enemy8, distance);
        auto& log = Watch(pouncer);
        // Ends when the pouncer is idle after its landing, so the largest blow is that of the leap
        // and not of a later attack.
        float largest = Endure(3, [&] {
            return pouncer.CurrentAnimation() == "idle" && First(log, "land").has_value();
        });
        const auto leap = First(log, "leap");
        const auto land = First(log, "land");
        ASSERT_TRUE(leap && land) << distance;
        EXPECT_LT(leap->at, log.front().at + 0.05f) << "the first leap is ready at once";
        // It stops 1.3 from the hero whichever side it came from and however long the leap was.
        EXPECT_NEAR(DistanceToHero(pouncer), 1.3f, 0.05f) << distance;
        EXPECT_NEAR(largest, 1.5f * AttackLevel(pouncer), 0.01f) << distance;
        ObjectPool::Recycle(pouncer);
        // Its cool-down runs on in the pool.
        Advance(6);
    }
}

TEST_F(KindMovesTest, APouncersLeapCoolsDownFromItsLanding) {
    EnemyControl& pouncer = SpawnReady(EnemyType::enemy8, 3);
    auto& log = Watch(pouncer);
    ASSERT_TRUE(AdvanceUntil([&] { return First(log, "land").has_value(); }, 3));
    ASSERT_TRUE(AdvanceUntil([&] { return pouncer.CurrentAnimation() != "land"; }, 3));
    // The end of the landing clip, not its beginning, is where the cool-down starts.
    const float landed = Time::Now();
    Endure(12, [&] {
        // Put back between moves, so that it cannot settle within reach and is at a fit distance
        // when the leap is ready again.
        if (!pouncer.isAttacking) pouncer.node().position.x = 3;
        return First(log, "leap", landed).has_value();
    });
    const auto next = First(log, "leap", landed);
    ASSERT_TRUE(next);
    // Meanwhile, between its reach and its leap's range, it walked in rather than waiting.
    EXPECT_TRUE(First(log, "run", landed));
    EXPECT_NEAR(next->at - landed, 5, 2.5f * Frame());
}

TEST_F(KindMovesTest, SpikesRiseOneAfterTheOtherHoldAndSinkBackIntoThePool) {
    const Template spikes{"enemies/pouncer/Spikes"};
    Node& hazard = ObjectPool::Spawn(spikes, Hero().node().position + Vec2(3, 0));
    Node& first = *hazard.Find("First");
    Node& second = *hazard.Find("Second");
    // The heights at rest. The checks use the difference from these, so the template's own offsets
    // do not matter.
    const float y1 = first.position.y, y2 = second.position.y;
    // With the template's timeMove of 0.08 and duration of 0.2: the first rises, then the second,
    // both stand, the first sinks, then the second.
    // Half-way through each part of it, -1 for a part that is on its way.
    const std::pair<float, std::pair<float, float>> heights[] = {
        {0.04f, {-1, 0}},     {0.12f, {0.62f, -1}}, {0.26f, {0.62f, 0.62f}},
        {0.40f, {-1, 0.62f}}, {0.48f, {0, -1}},
    };
    // The first rises until 0.08 and the second until 0.16, both stand until 0.36, then the first
    // sinks until 0.44 and the second until 0.52. Each time in the table lies inside one of these
    // parts, away from its edges.
    const float from = Time::Now();
    // A negative expectation marks a part on its way, which has to be clearly between its rest and
    // its full height of 0.62.
    const auto expectHeight = [](float height, float expected) {
        if (expected >= 0) {
            EXPECT_NEAR(height, expected, 0.001f);
        } else {
            EXPECT_GT(height, 0.05f);
            EXPECT_LT(height, 0.6f);
        }
    };
    for (const auto& [at, height] : heights) {
        SCOPED_TRACE(at);
        // Advances to a moment counted from the start rather than by a fixed amount, so the
        // rounding to whole frames does not add up from one row to the next.
        Advance(from + at - Time::Now());
        expectHeight(first.position.y - y1, height.first);
        expectHeight(second.position.y - y2, height.second);
    }
    // Brings the time to about 0.54, just past the end at 0.52.
    Advance(0.06f);
    EXPECT_FALSE(hazard.IsActive());

    // The same node comes out again. At 0.2 seconds the second spike should be 0.62 over its
    // original rest height, which fails if the first run left it displaced.
    ASSERT_EQ(&ObjectPool::Spawn(spikes, Hero().node().position), &hazard);
    Advance(0.2f);
    EXPECT_NEAR(second.position.y - y2, 0.62f, 0.001f);
}

// Kind 9

TEST_F(KindMovesTest, AChargerAlternatesItsStrikesAndRushesOntoTheHero) {
    EnemyControl& charger = SpawnReady(EnemyType::enemy9, 1.8f);
    auto& log = Watch(charger);
    std::vector<std::pair<float, float>> rushes;  // length, time taken
    float movedFrom = 0, movedAt = -1, lastMoved = -1, lastX = 0, x = 0;
    Endure(40, [&] {
        // Keep it out of its charge: always within reach, and move it back between moves.
        if (!charger.isAttacking) charger.node().position.x = 1.8f;
        // Leaves this frame's place in `x` and the previous one in `lastX`.
        lastX = std::exchange(x, charger.node().position.x);
        const bool moving = charger.CurrentAnimation() == "rush" && x != lastX;
        // The first movement is seen after the frame that made it, so both the start time and the
        // start place are taken from one frame earlier.
        if (moving && movedAt < 0) movedAt = Time::Now() - Frame(), movedFrom = lastX;
        if (moving) lastMoved = Time::Now();
        if (!moving && movedAt >= 0 && lastMoved < Time::Now()) {
            // Uses `lastX` because `x` may already be the reset to 1.8 from the top of this
            // callback. The rush goes left, so start minus end is positive.
            rushes.emplace_back(movedFrom - lastX, lastMoved - movedAt);
            movedAt = -1;
        }
        return false;
    });
    const std::vector<std::string> strikes = Clips(log, "attack", "rush");
    ASSERT_GE(strikes.size(), 6u);
    for (size_t i = 0; i < strikes.size(); ++i)
        EXPECT_EQ(strikes[i], i % 2 == 0 ? "attack" : "rush") << i;
    ASSERT_FALSE(rushes.empty());
    for (const auto& [length, seconds] : rushes) {
        EXPECT_NEAR(length, 1.8f, 0.25f);
        // The rush has a speed of 10 and not a set duration: a length of 1.8 takes 0.18 seconds.
        EXPECT_NEAR(seconds, length / 10, 1.5f * Frame());
    }
}

TEST_F(KindMovesTest, AChargerChargesNineInASecondSlamsOnceNearTheHeroAndStunsHalfTheTime) {
    int charges = 0, slams = 0, stuns = 0;
    constexpr int rounds = 24;
    for (int round = 0; round < rounds; ++round) {
        EnemyControl& charger = SpawnReady(EnemyType::enemy9, round % 2 ? 4.5f : -4.5f);
        bool stunned = false, slammed = false;
        float chargeFrom = 0, chargeAt = -1, chargeEnd = -1, x = charger.node().position.x;
        AdvanceUntil(
            [&] {
                Hero().currentHP = Hero().hp;
                stunned = stunned || Hero().isShocked;
                const float lastX = std::exchange(x, charger.node().position.x);
                // Before the charge this keeps waiting; once it has begun, any other clip ends the
                // round.
                if (charger.CurrentAnimation() != "charge") return chargeAt >= 0;
                if (chargeAt < 0) chargeAt = Time::Now() - Frame(), chargeFrom = lastX;
                // The slam plays on the second track over the charge, so the first track's clip
                // would not show it. It is remembered, as it may be over before the round is.
                slammed = slammed || charger.ani->CurrentClip(1) == "toss";
                if (x != lastX) chargeEnd = Time::Now();
                // Stops as soon as the charger stands still, even if the charge clip is still
                // playing.
                return chargeEnd >= 0 && x == lastX;
            },
            6);
        ASSERT_GE(chargeAt, 0) << round;
        ASSERT_GE(chargeEnd, 0) << round;
        ++charges;
        EXPECT_NEAR(chargeEnd - chargeAt, 1, 1.5f * Frame());
        EXPECT_NEAR(std::abs(x - chargeFrom), 9, 0.05f);
        slams += slammed;
        stuns += stunned;
        // Cleared by hand, or the stun would be counted again in the next round.
        Hero().isShocked = false;
        ObjectPool::Recycle(charger);
        // Its cool-down runs on in the pool.
        Advance(8);
    }
    EXPECT_EQ(charges, rounds);
    EXPECT_GT(slams, 0);
    // Twelve of 24 are expected. The standard deviation is about 2.4, so a margin of 7 is nearly
    // three of them.
    EXPECT_NEAR(stuns, rounds / 2, 7);
}

TEST_F(KindMovesTest, AChargeThatNeverComesWithinTwoOfTheHeroEndsWithoutASlam) {
    EnemyControl& charger = SpawnReady(EnemyType::enemy9, 4.5f);
    // Held high over its path.
    Hero().rib->gravityScale = 0;
    Hero().node().position.y += 2.5f;
    const float high = Hero().node().position.y;
    bool charged = false, slammed = false;
    AdvanceUntil(
        [&] {
            EXPECT_NEAR(Hero().node().position.y, high, 0.01f);
            Hero().currentHP = Hero().hp;
            charged = charged || charger.CurrentAnimation() == "charge";
            slammed = slammed || charger.ani->CurrentClip(1) == "toss";
            return charged && charger.CurrentAnimation() != "charge";
        },
        6);
    EXPECT_TRUE(charged);
    EXPECT_FALSE(slammed);
}

// Kind 10

TEST_F(KindMovesTest, ABonecallerRaisesFirstAndItsRisenStartsASecondLaterAtItsLevel) {
    const Template risen{"enemies/bonecaller/Risen"};
    // Spawned through the director with a level of its own, so the last check can tell a level
    // passed on from a default one.
    EnemyInfo entry{.enemyType = EnemyType::enemy10, .EnemyLevels = {7}};
    EnemyControl& caller = *Ref(Director().SpawnEnemy(entry));
    caller.node().position.x = Hero().node().position.x + 3;
    auto& log = Watch(caller);
    // Taken before the raising, since the risen one has to be counted among the enemies too.
    const int counted = Director().countEnemy;
    ASSERT_TRUE(AdvanceUntil([&] { return SpawnedOf(risen) != nullptr; }, 6));
    const float rose = Time::Now();
    EXPECT_EQ(Director().countEnemy, counted + 1);
    const auto moves = Clips(log);
    EXPECT_EQ(std::ranges::count(moves, "attack"), 0) << "the raising comes first";
    EnemyControl& minion = *SpawnedOf(risen)->Get<EnemyControl>();
    ASSERT_TRUE(AdvanceUntil([&] { return minion.canStart; }, 3));
    // Timed until the risen one can start. The wider margin covers two events that are each
    // noticed up to a frame late.
    EXPECT_NEAR(Time::Now() - rose, 1 + 0.6f, 2.5f * Frame());
    EXPECT_EQ(minion.enemyType, EnemyType::enemy10);
    EXPECT_EQ(minion.level, 7);
}

TEST_F(KindMovesTest, ABonecallerRaisesEveryEightSecondsAndThrowsBetween) {
    const Template risen{"enemies/bonecaller/Risen"};
    EnemyControl& caller = SpawnReady(EnemyType::enemy10, 3);
    auto& log = Watch(caller);
    Endure(20, [&] {
        caller.node().position.x = 3;
        // Newly risen ones keep appearing, so all that are out are held still on each frame to
        // leave the caller undisturbed.
        for (const Ref<Node>& node : ObjectPool::GetSpawned(risen))
            node->Get<EnemyControl>()->cantMove = true;
        return false;
    });
    std::vector<float> raiseEnds;
    std::vector<std::string> moves;
    for (size_t i = 0; i + 1 < log.size(); ++i) {
        // A raise ends when the next clip begins, so the last entry of the log, which has no
        // successor, is left out.
        if (log[i].clip == "raise") raiseEnds.push_back(log[i + 1].at);
        if (log[i].clip == "raise" || log[i].clip == "attack") moves.push_back(log[i].clip);
    }
    ASSERT_GE(raiseEnds.size(), 2u);
    const auto second = First(log, "raise", raiseEnds[0]);
    ASSERT_TRUE(second);
    // The eight seconds run from the end of one raise to the beginning of the next.
    EXPECT_NEAR(second->at - raiseEnds[0], 8, 2.5f * Frame());
    EXPECT_GT(std::ranges::count(moves, "attack"), 0);
}

// Kinds 11 and 12

TEST_F(KindMovesTest, AShamanSendsItsFirebirdAtOnceWithSevenTenthsOfItsDamage) {
    EnemyControl& shaman = SpawnReady(EnemyType::enemy11, 4);
    auto& log = Watch(shaman);
    float flame = 0;
    Endure(4, [&] {
        // Read during the clip, because the reduced damage belongs to this move. If no flame came,
        // the value stays 0 and the comparison fails.
        if (shaman.CurrentAnimation() == "flame") flame = shaman.attack;
        return false;
    });
    const auto first = First(log, "flame");
    ASSERT_TRUE(first);
    EXPECT_LT(first->at, log.front().at + 0.05f);
    EXPECT_FLOAT_EQ(flame, 0.7f * AttackLevel(shaman));
}

TEST_F(KindMovesTest, AShamanBacksAwayFromAHeroTooNearWithoutBeingHit) {
    EnemyControl& shaman = SpawnReady(EnemyType::enemy11, 4);
    ASSERT_TRUE(AdvanceUntil([&] { return shaman.CurrentAnimation() == "flame"; }, 2));
    // The flame has to be spent and over first, so that nothing but the short distance decides
    // what it does next.
    ASSERT_TRUE(AdvanceUntil([&] { return !shaman.isAttacking; }, 4));
    shaman.node().position.x = Hero().node().position.x + 1;
    Step(2);
    EXPECT_EQ(shaman.CurrentAnimation(), "walk");
    EXPECT_TRUE(shaman.IsFlipChar()) << "it turns its back on the hero on its left";
    Advance(0.3f);
    // It was placed 1 away, so more than 1.2 after 0.3 seconds shows that it really gains ground.
    EXPECT_GT(DistanceToHero(shaman), 1.2f);
}

TEST_F(KindMovesTest, NormalAttacksOfShamansAndGiantsCannotBeInterrupted) {
    for (const auto& [kind, clips] :
         {std::pair{EnemyType::enemy11, std::vector<std::string>{"attack"}},
          std::pair{EnemyType::enemy12, std::vector<std::string>{"claw", "pound"}}}) {
        // Beyond a shaman's back-off distance, within both kinds' reach.
        EnemyControl& enemy = SpawnReady(kind, 1.8f);
        for (const std::string& clip : clips) {
            SCOPED_TRACE(clip);
            ASSERT_TRUE(AdvanceUntil(
                [&] {
                    Hero().currentHP = Hero().hp;
                    // Moved between attacks and not during them, so the attack under test runs its
                    // own course.
                    if (!enemy.isAttacking) enemy.node().position.x = 1.8f;
                    return enemy.CurrentAnimation() == clip;
                },
                12));
            const float health = enemy.currentHP;
            // A hit that makes its target fall is the strongest test here: the health is lost, yet
            // the clip plays on.
            Strike(enemy, {.damage = 1, .isFall = true});
            EXPECT_EQ(enemy.currentHP, health - 1);
            EXPECT_EQ(enemy.CurrentAnimation(), clip);
        }
        ObjectPool::Recycle(enemy);
    }
}

TEST_F(KindMovesTest, AGiantPoundsRightAfterItsClawAndEachWaitsFromItsOwnEnd) {
    EnemyControl& giant = SpawnReady(EnemyType::enemy12, 1.2f);
    auto& log = Watch(giant);
    HoldAt(giant, 1.2f, 20);
    std::vector<Begun> moves;
    for (size_t i = 0; i + 1 < log.size(); ++i)
        if (log[i].clip == "claw" || log[i].clip == "pound")
            moves.push_back({log[i].clip, log[i].at, log[i + 1].at});  // x holds the end
    ASSERT_GE(moves.size(), 4u);
    const float coolDown = CoolDown(giant);
    for (size_t i = 0; i < moves.size(); ++i) {
        // Finds the previous move of the same kind. The loop tests before it decrements, so it
        // starts at `i - 1` and stops after 0 without wrapping round; the first move of each kind
        // has none.
        const std::optional<Begun> ownLast = [&]() -> std::optional<Begun> {
            for (size_t j = i; j-- > 0;)
                if (moves[j].clip == moves[i].clip) return moves[j];
            return std::nullopt;
        }();
        if (ownLast) {
            EXPECT_GE(moves[i].at - ownLast->x, coolDown - 1.5f * Frame()) << i;
        }
        // A pound comes as soon as both the claw and its own cool-down allow.
        if (i > 0 && ownLast && moves[i].clip == "pound" && moves[i - 1].clip == "claw") {
            // If the claw ended at 10 and the last pound at 8, a cool-down of 3 would put the next
            // pound at 11, the later of 10 and 11.
            EXPECT_NEAR(moves[i].at, std::max(moves[i - 1].x, ownLast->x + coolDown),
                        1.5f * Frame())
                << i;
        }
    }
}

TEST_F(KindMovesTest, AGiantsHandRisesFromTheGroundUnderTheHeroWithHalfAgainItsDamage) {
    const Template hand{"enemies/giant/Hand"};
    EnemyControl& giant = SpawnReady(EnemyType::enemy12, 4);
    auto& log = Watch(giant);
    ASSERT_TRUE(AdvanceUntil([&] { return giant.CurrentAnimation() == "reach"; }, 2));
    EXPECT_FLOAT_EQ(giant.attack, 1.5f * AttackLevel(giant));
    // Lifted so that the height of the hand cannot be taken from the hero: it has to follow him
    // across but stay on the ground.
    Hero().node().position.y += 1.5f;  // in the air
    ASSERT_TRUE(AdvanceUntil([&] { return SpawnedOf(hand) != nullptr; }, 4));
    const Node& burst = *SpawnedOf(hand);
    EXPECT_NEAR(burst.WorldPosition().x, Hero().node().position.x, 0.01f);
    // Its figure is drawn so that this is the ground's height.
    EXPECT_NEAR(burst.WorldPosition().y, -1.378687f, 0.0001f);
    AnimatedFigure& figure = *burst.Find("Figure")->Get<AnimatedFigure>();
    std::vector<std::string> handClips{figure.CurrentClip()};
    ASSERT_TRUE(AdvanceUntil(
        [&] {
            // Read while the hand is active, so that a clip reset on its way back to the pool is
            // not taken for a part of the move.
            if (burst.IsActive() && figure.CurrentClip() != handClips.back())
                handClips.push_back(figure.CurrentClip());
            return !burst.IsActive();
        },
        8));
    EXPECT_EQ(handClips, (std::vector<std::string>{"rise", "grip", "sink"}));
    ASSERT_TRUE(AdvanceUntil([&] { return giant.CurrentAnimation() == "idle"; }, 6));
    // The whole log is compared, so no other clip may slip in between the giant's reach and its
    // return to idle.
    EXPECT_EQ(Clips(log), (std::vector<std::string>{"reach", "delve", "pull", "idle"}));
}

}  // namespace
}  // namespace korvel
