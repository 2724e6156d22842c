/*
 * Plays small effects built from inline templates and checks their boxes, lifetimes, follow-ups,
 * movement and thinning. Many tests run the same instance through several uses, because the pool
 * hands back what was recycled and state left from one life would show in the next. Clip events
 * drive the boxes and parts, so the tests wait for a state to appear and do not count frames of
 * the clip. The later tests spawn crowds on one spot to see which parts are left out.
 */
#include "engine/animation/AnimatedFigure.h"
#include "engine/physics/Collider.h"
#include "engine/render/Graphic.h"
#include "engine/render/Particles.h"
#include "engine/render/Sprite.h"
#include "game/battle/effects/EffectSkill.h"
#include "game/battle/effects/EffectThinning.h"
#include "game/battle/projectiles/FollowTarget2D.h"
#include "support/EnemyTest.h"

namespace korvel {
namespace {

/// The grunt's figure stands in for an effect's, with the events of its attack and its death.
class EffectsTest : public EnemyTest {
protected:
    // Each call defines a template under a new number, so effects with different content do not
    // share a pool. The template stays in the effect member, where a test can spawn it again until
    // the next call replaces it. T chooses which component of the launched node is returned.
    template <class T = EffectSkill>
    T& Cast(const std::string& content, Vec2 position = {0, 4}) {
        effect = Define("effect" + std::to_string(++effects),
                        R"(<node name="Effect" use="styles/battle/hero-attack">
                             <AnimatedFigure figure="enemies/grunt/grunt" keysNodes="false"/>)" +
                            content + "</node>");
        return LaunchAttack<T>(&Hero(), effect, position);
    }

    /// Negative if it is still out after five seconds.
    float SecondsUntilGone(const Node& node) {
        // The time runs from this call and not from the start of the effect, so whatever a test
        // advanced before it must be added.
        const float from = Time::Now();
        return AdvanceUntil([&] { return !node.IsActive(); }, 5) ? Time::Now() - from : -1;
    }

    const Template spark = Define("spark", R"(<node name="Spark"><EffectSkill/></node>)");
    Template effect;
    int effects = 0;
};

TEST_F(EffectsTest, ItsBoxFollowsTheEventsInEveryUse) {
    auto& skill = Cast(R"(<Circle/><EffectSkill nameAni="attack" autoKill="true" box="."
                              disableBoxInStart="true" eventCall="start" eventEnd="end"/>)");
    const Collider& box = *skill.node().Get<Collider>();
    // The first round uses the instance from Cast and the second the one spawned at the end of the
    // loop. The box must begin switched off in both.
    for (int use = 0; use < 2; ++use) {
        skill.Play();
        EXPECT_FALSE(box.IsLive());
        EXPECT_TRUE(AdvanceUntil([&] { return box.IsLive(); }, 1));
        EXPECT_TRUE(AdvanceUntil([&] { return !box.IsEnabled(); }, 1));
        EXPECT_GT(SecondsUntilGone(skill.node()), 0);
        // The instance that has just gone is the one the pool hands out here, so skill and box
        // still refer to the effect in play.
        ObjectPool::Spawn(effect);
    }
}

TEST_F(EffectsTest, ABoxThatOnlyEndsIsBackForTheNextUse) {
    auto& skill =
        Cast(R"(<Circle/><EffectSkill nameAni="attack" autoKill="true" box="." eventEnd="end"/>)");
    skill.Play();
    EXPECT_NEAR(SecondsUntilGone(skill.node()), skill.GetDuration(), 0.05f);
    // The end event switched the box off in the first life, and nothing in this template switches
    // it on. It must therefore be live from the spawn itself, before Play.
    EXPECT_TRUE(ObjectPool::Spawn<Collider>(effect).IsLive());
}

TEST_F(EffectsTest, HowLongAnEffectStays) {
    auto& loop = Cast(R"(<EffectSkill nameAni="hit" autoKill="true" isLoop="true"/>)");
    loop.Play();
    // A loop has no end of its own, so with autoKill it goes after two seconds whatever the length
    // of its clip.
    EXPECT_NEAR(SecondsUntilGone(loop.node()), 2, 0.05f);

    auto& kept = Cast(R"(<EffectSkill nameAni="hit" isLoop="true"/>)");
    kept.Play();
    // Without autoKill the loop outlasts the five seconds of waiting, which gives -1.
    EXPECT_EQ(SecondsUntilGone(kept.node()), -1);

    auto& opened = Cast(R"(<EffectSkill nameAni="attack" aniStart="hit" autoKill="true"/>)");
    opened.SpawnStart();
    // The opening clip runs first and the main one follows. The kept effect plays the same "hit"
    // clip, so its duration stands for the opening here.
    EXPECT_NEAR(SecondsUntilGone(opened.node()), kept.GetDuration() + opened.GetDuration(), 0.05f);

    // The recycler takes its time from the named clip or, with none named as in the next case,
    // from the 0.7 seconds of the particles.
    EXPECT_NEAR(SecondsUntilGone(Cast<Node>(R"(<EffectRecycle animationName="hit"/>)")),
                kept.GetDuration(), 0.05f);
    EXPECT_NEAR(SecondsUntilGone(Cast<Node>(R"(<EffectRecycle/><Particles duration="0.7"
                                                   image="battle/effects/particles/dot"/>)")),
                0.7f, 0.05f);
}

TEST_F(EffectsTest, ABurstLeavesItsFollowUpUnlessTheEffectGoesFirst) {
    auto& skill = Cast(R"(<EffectSkill nameAni="die" eventBoomb="move" timeDelayCallback="0.2"
                                       effectBoomb="spark"/>)");
    skill.Play();
    Advance(0.1f);
    // At 0.1 seconds the follow-up is still waiting out its 0.2, so taking the effect back must
    // cancel it. The half second that follows is long enough for a stray spark to appear.
    ObjectPool::Recycle(skill);
    Advance(0.5f);
    EXPECT_EQ(ObjectPool::CountSpawned(spark), 0);

    ObjectPool::Spawn<EffectSkill>(effect).Play();
    // This time nothing interrupts the wait. The burst event comes almost at once, so the effect
    // lives about as long as the delay and leaves one spark behind.
    EXPECT_NEAR(SecondsUntilGone(skill.node()), 0.2f, 0.05f);
    EXPECT_EQ(ObjectPool::CountSpawned(spark), 1);
}

TEST_F(EffectsTest, ItGoesOutTheWayTheHeroFacesAndComesBack) {
    auto& skill = Cast(R"(<EffectSkill canMove="true" canMoveBack="true"/>)");
    Hero().FlipCharacter(true);
    bool isBack = false;
    skill.Movement(Hero().node(), [&] { isBack = true; });
    Advance(0.5f);
    // Facing left, it has gone about 5 units in half a second. It needs some 0.4 more to return to
    // 0, where it calls back and goes.
    EXPECT_NEAR(skill.node().position.x, -5, 0.3f);
    EXPECT_NEAR(SecondsUntilGone(skill.node()), 0.4f, 0.05f);
    EXPECT_TRUE(isBack);
    EXPECT_NEAR(skill.node().position.x, 0, 0.01f);
}

TEST_F(EffectsTest, TheVariantsShowTheirPartsByFacingAndByEvent) {
    const std::string parts = R"(<node name="A" active="false"/><node name="B" active="false"/>)";
    const auto shown = [](const Component& skill) {
        return std::string(skill.node().Find("A")->IsActive() ? "A" : "") +
               (skill.node().Find("B")->IsActive() ? "B" : "");
    };
    auto& sided = Cast(R"(<EffectSkill4Player2 par="A B"/>)" + parts);
    // One instance is played both ways, so the part for the right must also go off when the one
    // for the left comes on.
    for (const bool left : {false, true}) {
        Hero().FlipCharacter(left);
        sided.Play(Hero().node());
        EXPECT_EQ(shown(sided), left ? "B" : "A");
        EXPECT_EQ(sided.node().flipped, left);
    }

    // Parts and start events pair up by position: moveEnd shows A and move shows B. In this clip
    // move comes first, so B appears alone, then both, until the die event hides them.
    auto& staged = Cast(R"(<EffectSkillTrigger nameAni="die" atkTrigger="A B"
                                               eventStart="moveEnd move" eventEnd="die"/>)" +
                        parts);
    staged.Play();
    for (const char* next : {"B", "AB", ""})
        EXPECT_TRUE(AdvanceUntil([&] { return shown(staged) == next; }, 1)) << next;
}

TEST_F(EffectsTest, IceTakesFourEnemiesInEachUseAndASparkTakesAllButBosses) {
    for (int count = 0; count < 5; ++count) SpawnDummy();
    EnemyControl& boss = SpawnDummy();
    // The layer is what marks this dummy as a boss for the effects; otherwise it is like the other
    // five on the same spot.
    boss.node().layer = Layers::Physics("Boss");
    const Vec2 crowd = boss.node().position + Vec2(0, 1);

    Node& ice = Cast<Node>(R"(<Circle/><EffectIce effect="spark"/>)", crowd);
    Step(2);
    EXPECT_EQ(ObjectPool::CountSpawned(spark), 4);
    // A restart begins a new use, so the limit of four is counted from zero again and the total
    // rises to 8.
    ice.Restart();
    Step(2);
    EXPECT_EQ(ObjectPool::CountSpawned(spark), 8);
    // The ice's sparks are cleared so that the next count holds only those of the collision skill:
    // five dummies and no boss.
    ObjectPool::RecycleAll(spark);

    Cast<Node>(R"(<Circle/><CollisionSkill effect="spark"/>)", crowd);
    Step(2);
    EXPECT_EQ(ObjectPool::CountSpawned(spark), 5);
    Advance(0.35f);
    EXPECT_EQ(ObjectPool::CountSpawned(spark), 0);
}

TEST_F(EffectsTest, BlowsBornTogetherOnOneSpotDrawTheirGlowOnlyAFewTimes) {
    const Template blow = Define("blow", R"(
        <node name="Blow"><EffectThinning radius="0.5" most="2" parts="Glow"/>
          <Sprite image="battle/effects/particles/dot"/>
          <node name="Glow"><Sprite image="battle/effects/particles/dot"/></node>
        </node>)");
    const auto glows = [](const Node& node) { return node.Find("Glow")->Get<Sprite>()->visible; };
    const auto spawn = [&](Vec2 at) -> Node& { return ObjectPool::Spawn(blow, at); };

    Node& first = spawn({0, 0});
    EXPECT_TRUE(glows(spawn({0.3f, 0})));
    // Two blows within the radius have already been drawn in full, and this one lies 0.4 from the
    // first, so its glow is left out.
    Node& third = spawn({0, 0.4f});
    EXPECT_FALSE(glows(third));
    EXPECT_TRUE(third.Get<Sprite>()->visible) << "only the parts named are left out";
    EXPECT_FALSE(glows(spawn({0.1f, 0.1f})));
    EXPECT_TRUE(glows(spawn({3, 0}))) << "a blow elsewhere is drawn in full";

    // The next frame counts afresh, and an instance that was left out is whole in its next life.
    Advance(0.02f);
    ObjectPool::Recycle(first);
    ObjectPool::Recycle(third);
    EXPECT_TRUE(glows(spawn({0, 0})));
    EXPECT_TRUE(glows(spawn({0, 0})));
    EXPECT_FALSE(glows(spawn({0, 0})));
}

TEST_F(EffectsTest, BlowsInQuickSuccessionThinTheirLongerPartsOverAWhile) {
    // Glows are counted over a tenth of a second, and sprays in each frame on their own.
    const Template blow = Define("blow", R"(
        <node name="Blow">
          <EffectThinning radius="0.5" most="2" parts="Spray"/>
          <EffectThinning radius="0.5" most="2" seconds="0.1" parts="Glow"/>
          <node name="Spray"><Sprite image="battle/effects/particles/dot"/></node>
          <node name="Glow"><Sprite image="battle/effects/particles/dot"/></node>
        </node>)");
    const auto shown = [&](Vec2 at) {
        const Node& node = ObjectPool::Spawn(blow, at);
        return std::string(node.Find("Spray")->Get<Sprite>()->visible ? "S" : "") +
               (node.Find("Glow")->Get<Sprite>()->visible ? "G" : "");
    };
    EXPECT_EQ(shown({0, 0}), "SG");
    EXPECT_EQ(shown({0, 0}), "SG");
    EXPECT_EQ(shown({0, 0}), "");
    // After 0.04 seconds a new frame has begun, so sprays are free again, but the first glows are
    // still inside their tenth of a second.
    Advance(0.04f);
    EXPECT_EQ(shown({0, 0}), "S") << "the glows of a moment ago still count";
    EXPECT_EQ(shown({2, 0}), "SG") << "a blow elsewhere is drawn in full";
    // By now 0.16 seconds have passed since the first blows, and their glows no longer count.
    Advance(0.12f);
    EXPECT_EQ(shown({0, 0}), "SG");
    EXPECT_EQ(shown({0, 0}), "SG");
}

TEST_F(EffectsTest, HitSparksOnOneSpotGoBackToThePoolWhenTheirDropsAreDone) {
    const Template spark{"battle/effects/HitSpark"};
    std::vector<const Particles*> drops;
    for (int i = 0; i < 5; ++i) {
        drops.push_back(ObjectPool::Spawn(spark, {1, 0}).Get<Particles>());
        ASSERT_TRUE(drops.back()) << "the drops tell the spark's length to its recycler";
    }
    // Index 2 is the third spark, the last on this spot to show its drops.
    EXPECT_TRUE(drops[2]->visible);
    EXPECT_FALSE(drops[3]->visible);
    EXPECT_FALSE(drops[4]->visible);

    // Sparks with hidden drops still live out their full time: all five are out after half a
    // second and gone within 0.2 more.
    Advance(0.5f);
    EXPECT_EQ(ObjectPool::CountSpawned(spark), 5);
    EXPECT_TRUE(AdvanceUntil([&] { return ObjectPool::CountSpawned(spark) == 0; }, 0.2f));
}

TEST_F(EffectsTest, AWaveOnOneSpotDrawsAFewRiftsButHidesEveryNewcomer) {
    const Template rift{"battle/effects/Rift"};
    // Whether the figure, the veil and the wisps of a rift are drawn.
    const auto shown = [](const Node& node) {
        // A part counts as drawn as soon as one graphic under it is visible.
        const auto drawn = [&](const char* part) {
            bool any = false;
            ForEachGraphic(*node.Find(part),
                           [&](const Graphic& graphic) { any |= graphic.visible; });
            return any;
        };
        return std::string(node.Get<AnimatedFigure>()->visible ? "F" : "") +
               (drawn("Veil") ? "V" : "") + (drawn("Wisps") ? "W" : "");
    };
    std::vector<const Node*> rifts;
    for (int i = 0; i < 5; ++i) {
        auto& one = ObjectPool::Spawn<EffectSkill>(rift, {2, 0});
        one.Play();
        rifts.push_back(&one.node());
    }
    // Three rifts are drawn in full, and those after them keep only their wisps.
    EXPECT_EQ(shown(*rifts[2]), "FVW");
    EXPECT_EQ(shown(*rifts[3]), "W");
    EXPECT_EQ(shown(*rifts[4]), "W");

    // Thinned, they run their course and go back to the pool with the others.
    EXPECT_EQ(ObjectPool::CountSpawned(rift), 5);
    EXPECT_TRUE(AdvanceUntil([&] { return ObjectPool::CountSpawned(rift) == 0; }, 3));
}

TEST_F(EffectsTest, IcePutsItsEffectsUnderEachEnemyAtItsHeightFacingAsTheHeroDoes) {
    EnemyControl& enemy = SpawnDummy(4);
    Hero().FlipCharacter(true);
    Cast<Node>(R"(<Circle radius="3"/><EffectIce effect="spark" posY="-1.2"/>)",
               Hero().node().position + Vec2(3, 1));
    Step(2);
    ASSERT_EQ(ObjectPool::CountSpawned(spark), 1);
    // The frost takes its x from the enemy, its height from posY and its facing from the hero, who
    // looks left although the enemy stands on his right.
    const Node& frost = *ObjectPool::GetSpawned(spark)[0];
    EXPECT_NEAR(frost.position.x, enemy.node().position.x, 0.01f);
    EXPECT_EQ(frost.position.y, -1.2f);
    EXPECT_TRUE(frost.flipped);
}

TEST_F(EffectsTest, ALoopThatStaysGetsItsBoxBackEveryTimeItsTimeIsUp) {
    auto& kept = Cast(R"(<Circle/><EffectSkill nameAni="hit" isLoop="true" box="."/>)");
    Collider& box = *kept.node().Get<Collider>();
    kept.Play();
    // Switching the box off by hand stands in for an event. The loop's two seconds are then
    // watched from either side, at 1.9 and 2.1, and the effect itself must stay.
    box.SetEnabled(false);
    Advance(1.9f);
    EXPECT_FALSE(box.IsEnabled());
    Advance(0.2f);
    EXPECT_TRUE(box.IsEnabled());
    EXPECT_TRUE(kept.node().IsActive());
}

TEST_F(EffectsTest, ASparkGrowsToTwiceItsFirstSizeOverItsDurationAndGoes) {
    SpawnDummy();
    Cast<Node>(R"(<Circle/><CollisionSkill effect="spark" duration="0.4"/>)",
               Hero().node().position + Vec2(3, 1));
    ASSERT_TRUE(AdvanceUntil([&] { return ObjectPool::CountSpawned(spark) == 1; }, 0.1f));
    const Node& grown = *ObjectPool::GetSpawned(spark)[0];
    // At most a frame of growth, with the tweens' usual easing.
    EXPECT_GE(grown.scale.x, 0.15f);
    // The whole growth is from 0.15 to 0.3, so this bound allows a tenth of it in the first frame.
    EXPECT_LT(grown.scale.x, 0.165f);
    EXPECT_EQ(grown.scale.x, grown.scale.y);
    Advance(0.39f);
    EXPECT_NEAR(grown.scale.x, 0.3f, 0.01f);
    Advance(0.03f);
    EXPECT_EQ(ObjectPool::CountSpawned(spark), 0);
}

TEST_F(EffectsTest, AFollowerWhoseTargetIsGoneFliesStraightOn) {
    Node& target = Build(R"(<node name="Target"/>)");
    target.position = {10, 10};
    // The target lies up and to the right but is inactive. Had it been followed, the blade would
    // have risen and turned; instead it covers its 2 units in a second at angle 0.
    target.SetActive(false);
    auto& blade = Cast<FollowTarget2D>(R"(<FollowTarget2D MoveSpeed="2" RotateSpeed="9"/>)");
    const Vec2 from = blade.node().position;
    blade.StartFollow(target);
    Advance(1);
    EXPECT_NEAR(blade.node().position.x - from.x, 2, 0.05f);
    EXPECT_NEAR(blade.node().position.y, from.y, 0.01f);
    EXPECT_EQ(blade.node().angle, 0);
}

}  // namespace
}  // namespace korvel
