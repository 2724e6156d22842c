/*
 * Ties the archer's combo, air attack and five skills to shots, effects and routines. Shots are
 * made from `listObjectSkill`, whose first entries serve the combo and whose others are named by
 * `Object`. Arrows on the ground leave through the launching calls of `HeroKit`, while those of
 * the air attack are carried by a chain of tweens that needs no routine. The running volley and
 * the rain are routines of the skill, so a cut ends them, but it does not call back arrows already
 * loosed.
 */
#include "engine/animation/AnimatedFigure.h"
#include "engine/animation/Tween.h"
#include "engine/base/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/camera/Camera.h"
#include "game/battle/hub/BattleScreen.h"
#include "game/core/sound/SoundManager.h"
#include "game/core/toolbox/View.h"
#include "game/heroes/kits/HeroKit.h"
#include "game/heroes/skills/Player3Skill1.h"
#include "game/heroes/skills/Player3Skill5.h"

namespace korvel {

namespace {

constexpr float widerView = 45;

/// Carries a shot of the air attack on by a leg, and by another unless it is far from the archer.
Tween MoveBullet(Node& shot, Vec2 leg, float seconds, LifeRef<Node> archer) {
    return Tween::Move(shot, leg, seconds)
        .Relative()
        .Easing(Ease::linear)
        .OnComplete([=, &shot, archer = std::move(archer)] {
            // A shot goes back to the pool once it is 15 away sideways or 10 up or down. With a
            // leg of (4, 0) and a still archer 4 behind the gun, the gaps after each leg are 8, 12
            // and 16, so the third leg is the last.
            constexpr Vec2 reach{15, 10};
            // An archer who no longer exists counts as out of reach, so the shot ends with this
            // leg and does not fly on for ever.
            const Vec2 gap = archer ? glm::abs(shot.position - archer->position) : reach;
            if (gap.x >= reach.x || gap.y >= reach.y) return ObjectPool::Recycle(shot);
            MoveBullet(shot, leg, seconds, archer);
        });
}

}  // namespace

/// Sylwen, the archer.
class Player3Control : public HeroKit {
public:
    void Fields(FieldVisitor& field) override {
        HeroKit::Fields(field);
        field("velocitySkill2", velocitySkill2);
        field("timeSkill3", timeSkill3);
        field("timeSkill4", timeSkill4);
        field("disXSkill4", disXSkill4);
        field("timeStepSkill4", timeStepSkill4);
        field("paddingBulletSkill5", paddingBulletSkill5);
        field("effectSkill3", effectSkill3);
        field("posAtk", posAtk);
        field("posGunJump", posGunJump);
        field("timeMoveBulletJumping", timeMoveBulletJumping);
        field("timeStepBulletJumping", timeStepBulletJumping);
        field("maxBulletJump", maxBulletJump);
    }

    std::string Problem() const override {
        // `objectCount` comes right after `rain`, so with five hits the list needs exactly 11
        // entries, in the order of the enum.
        if (listObjectSkill.size() != objectCount)
            return "listObjectSkill needs the combo's five arrows, the fan, the heavy arrow, the "
                   "volley's arrow, the rockets' group, a rocket and the rain's arrow";
        if (posGunJump.empty()) return "posGunJump needs a point";
        if (posCallEffectSkill.empty()) return "posCallEffectSkill needs the rain's middle";
        // With one clip only, the halt would be the cast again, and would set off another volley.
        return SkillClip(4, 1) == SkillClip(4) ? "skill 4 needs a second clip" : "";
    }

private:
    /// What follows the combo's arrows in `listObjectSkill`.
    enum Object { fan = comboLength, heavyArrow, volleyArrow, rockets, rocket, rain, objectCount };

    void Learn() override {
        // Hits count from 1 and objects from 0, so hit 1 shoots object 0 and hit 5 object 4.
        for (int hit = 1; hit <= comboLength; ++hit)
            OnEvent(HitClip(hit), eventStart, [this, hit] { SpawnBullet(hit - 1, *posAtk[0]); });
        LearnThornFan(SkillClip(1));
        LearnHeartseeker(SkillClip(2));
        LearnAttackBuff(SkillClip(3));
        LearnRunningVolley(SkillClip(4), SkillClip(4, 1));
        LearnStarfall(SkillClip(5));
    }

    void OnDisable() override {
        HeroKit::OnDisable();
        canAddBlood = false;
    }

    void SpawnBullet(int object, const Node& muzzle) {
        constexpr float range = 6;
        SoundManager::PlayClip(TypeClip::player3Atk);
        Shoot(listObjectSkill[object], muzzle.WorldPosition(), range);
    }

    Routine JumpingAtk() override {
        for (int shot = 0; shot < maxBulletJump; ++shot) {
            // With three guns, shots 0 to 3 leave from guns 0, 1, 2 and 0. `Problem` asks for at
            // least one gun, without which the remainder would divide by zero. At the default pace
            // and count, a full burst takes 7.5 seconds.
            FireGun(*posGunJump[shot % posGunJump.size()]);
            co_await Seconds(timeStepBulletJumping);
        }
    }

    /// Shoots straight away from the hero's figure.
    void FireGun(Node& gun) {
        if (auto* figure = gun.GetInChildren<AnimatedFigure>()) figure->Play(0, "1", false);
        const Vec2 from = gun.WorldPosition();
        // Gives both direction and distance. With the figure at (0, 1) and the gun at (2, 0) the
        // leg is (2, -1), and the first one ends at (4, -1).
        const Vec2 leg = from - ani->node().WorldPosition();
        // Passes an angle but no flip, as the leg already points the right way for either facing.
        Node& shot = LaunchAttack(this, listObjectSkill[0], from, {AngleOf(leg)});
        MoveBullet(shot, leg, timeMoveBulletJumping, node()).Unscaled();
    }

    void LearnThornFan(const std::string& cast) {
        StartsWithSound(cast, TypeClip::player3Skill11);
        OnStart(cast, [this] {
            ShowOverlay(For::allButOpponent, &BattleScreen::imgDark2);
            ZoomAndUnZoom(For::allButOpponent, Camera::defaultFieldOfView, widerView, 0.3f, 0.5f);
        });
        OnEvent(cast, eventStart, [this] {
            SoundManager::PlayClip(TypeClip::player3Skill12);
            SpawnAttack<Player3Skill1>(listObjectSkill[fan], posAtk[0]->WorldPosition()).Move();
        });
        Pushes(cast, velocityAtk.back());
        OnComplete(cast, [this] { HideOverlay(); });
        EndsSkill(cast);
    }

    void LearnHeartseeker(const std::string& cast) {
        OnStart(cast, [this] {
            ShowOverlay(For::allButOpponent, &BattleScreen::imgDark2);
            LookAhead(For::allButOpponent);
        });
        OnEvent(cast, eventStart, [this] {
            SoundManager::PlayClip(TypeClip::player3Skill2);
            // Given for a hero who faces right, so a recoil of (-3, 0) pushes one who faces left
            // to the right.
            AddForce(velocitySkill2);
            SpawnBullet(heavyArrow, *posAtk[0]);
        });
        OnComplete(cast, [this] {
            HideOverlay();
            LookBack();
        });
        EndsSkill(cast);
    }

    void LearnAttackBuff(const std::string& cast) {
        StartsWithSound(cast, TypeClip::player3Skill3);
        OnStart(cast, [this] { StartAttackBuff(*effectSkill3, 0.5f, timeSkill3); });
        EndsSkill(cast);
    }

    void LearnRunningVolley(const std::string& cast, const std::string& halt) {
        StartsWithSound(cast, TypeClip::player3Skill4);
        OnStart(cast, [this] {
            // If the clip starts again while the volley runs, a second routine and a second chain
            // of strides must not join the first.
            if (volley.IsRunning()) return;
            canFlip = true;
            volley = RunInSkill(Skill4());
            MoveSkill4();
        });
        OnComplete(cast, [=, this] {
            // Neither the strides nor the shots end by themselves, so both are stopped before the
            // halt.
            Tween::Kill(*rib);
            volley.Stop();
            SetAnimation(halt, false, true, 0.3f);
        });
        EndsSkill(halt);
    }

    // Each stride starts the next and reads the facing anew, so a hero who turns changes course
    // with the next stride. The defaults, 0.5 in 0.1 seconds, make 5 units a second.
    void MoveSkill4() {
        Tween::MoveX(*rib, disXSkill4 * static_cast<float>(FacingSign()), timeSkill4)
            .Relative()
            .Easing(Ease::linear)
            .OnComplete([this] { MoveSkill4(); });
    }

    // Shoots until it is stopped, by the cast's end or by a cut. Shots 0 to 3 leave from points 0,
    // 1, 2 and 0.
    Routine Skill4() {
        for (size_t shot = 0;; ++shot) {
            SpawnBullet(volleyArrow, *posAtk[shot % posAtk.size()]);
            co_await Seconds(timeStepSkill4);
        }
    }

    void LearnStarfall(const std::string& cast) {
        OnEvent(cast, eventStart, [this] {
            ShowOverlay(For::playersHero, &BattleScreen::imgDark2);
            ZoomAndUnZoom(For::playersHero, Camera::defaultFieldOfView, widerView, 1, 0.5f);
            SpawnImpact(node().WorldPosition());
            SoundManager::PlayClip(TypeClip::player3Skill51);
            SpawnAttack<Player3Skill5>(listObjectSkill[rockets], posAtk[0]->WorldPosition())
                .Move(*this, listObjectSkill[rocket]);
            // The cast's end frees the hero but does not stop this. The rain goes on until it has
            // run its course or is cut short.
            RunInSkill(EffectSkill5());
        });
        Pushes(cast, velocityAtk.back());
        EndsSkill(cast);
    }

    Routine EffectSkill5() {
        co_await Seconds(1);
        RunInSkill(EffSoundSkill5());
        // This sweep goes to the right beside the awaited one to the left. Their pauses are
        // random, so either may finish first, and the overlay goes with the left one.
        RunInSkill(EffectSkill5Bullet(1));
        co_await EffectSkill5Bullet(-1);
        HideOverlay();
    }

    // Sounds at 0.1, 0.4, 0.7, 1 and 1.3 seconds after the rain begins.
    Routine EffSoundSkill5() {
        co_await Seconds(0.1f);
        co_await RepeatSound(TypeClip::player3Skill52, 5, 0.3f);
    }

    /// Sweeps outwards from the middle, three times. The arrows fall by themselves.
    Routine EffectSkill5Bullet(int sign) {
        constexpr int columns = 10;
        constexpr float aboveTheScreen = 7;
        for (int arrow = 0; arrow < 3 * columns; ++arrow) {
            // Arrow 12 of the left sweep is in column 2, so with a padding of 0.5 it falls 1 to
            // the left. Column 0 has no offset, so both sweeps drop arrows in the middle.
            const float offset = paddingBulletSkill5 * static_cast<float>(arrow % columns * sign);
            // Read again for each arrow, as is the height, so the rain keeps up if the point or
            // the view moves.
            const float x = posCallEffectSkill[0]->WorldPosition().x + offset;
            const float y = MyUtils::GetPosScreen().y + aboveTheScreen;
            LaunchAttack(this, listObjectSkill[rain], {x, y}, {-90});
            // Thirty such pauses make a sweep last between about 0.9 and 1.8 seconds.
            co_await Seconds(Random::Range(0.03f, 0.06f));
        }
    }

    /// The heavy shot's recoil.
    Vec2 velocitySkill2{0};
    /// The attack buff's aura, and how long it lasts.
    Ref<Node> effectSkill3;
    float timeSkill3 = 8;

    /// Every shot leaves from the first; the running volley uses all in turn.
    std::array<Ref<Node>, 3> posAtk;
    /// The volley's stride, the time that one takes, and the time between its shots.
    float disXSkill4 = 0.5f;
    float timeSkill4 = 0.1f;
    float timeStepSkill4 = 0.1f;
    /// Between the rain's columns.
    float paddingBulletSkill5 = 0.5f;

    /// The air attack shoots from these in turn. One with a figure plays its clip "1".
    std::vector<Ref<Node>> posGunJump;
    /// In this time a shot flies as far as its gun is from the hero.
    float timeMoveBulletJumping = 1;
    float timeStepBulletJumping = 0.5f;
    int maxBulletJump = 15;

    // Also held in `skillRoutines` for a cut. This handle lets the cast's end stop the volley
    // alone.
    RoutineHandle volley;
};

REGISTER_COMPONENT(Player3Control);

}  // namespace korvel
