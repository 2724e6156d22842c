/*
 * Binds to each clip's start, events and completion what the combo hits and the five skills do.
 * The first two skills run over three clips: when the cast completes, it spawns the attack and
 * starts HoldPose, which loops the held clip, waits and plays the closing clip, and that one ends
 * the skill. The other three are bound to one clip each. Two things outlast a single handler: the
 * hit box that RaiseSpears opens and HoldPose closes, and the changed view that Widen keeps track
 * of.
 */
#include "engine/animation/AnimatedFigure.h"
#include "engine/animation/Tween.h"
#include "engine/render/camera/Camera.h"
#include "game/battle/hub/BattleScreen.h"
#include "game/battle/projectiles/BulletControl.h"
#include "game/core/DataControl.h"
#include "game/core/sound/SoundManager.h"
#include "game/heroes/drivers/PlayerAIAutoAtk.h"
#include "game/heroes/kits/HeroKit.h"
#include "game/heroes/skills/Player4Skill1.h"

namespace korvel {

/// Kaelen, who fights with a spear and the storm.
class Player4Control : public HeroKit {
public:
    void Fields(FieldVisitor& field) override {
        HeroKit::Fields(field);
        field("posAtk5", posAtk5);
        field("posSkill1", posSkill1);
        field("posSkill2", posSkill2);
        field("aniSkill2", aniSkill2);
        field("timeSkill1", timeSkill1);
        field("effectSkill3", effectSkill3);
        field("durationSkill3", durationSkill3);
    }

    std::string Problem() const override {
        if (listObjectSkill.size() != 3)
            return "listObjectSkill needs the drake, the spears and the bolt";
        if (triggerAtt.size() != 2) return "triggerAtt needs the hit boxes of skills 1 and 2";
        // HoldPose loops one clip and then switches to another whose end finishes the skill, so
        // the two must differ.
        if (SkillClip(1, 2) == SkillClip(1, 1) || SkillClip(2, 2) == SkillClip(2, 1))
            return "skills 1 and 2 need a cast, a held and a closing clip";
        return {};
    }

private:
    // Indexes into listObjectSkill, which must be filled in this order; Problem checks its size
    // but not its order.
    enum Object { drake, spears, bolt };
    // Indexes into triggerAtt. An event of the cast closes the first box, and HoldPose closes the
    // second.
    enum HitBox { drakeBox, fieldBox };

    void Learn() override {
        LearnSpearplay();
        LearnStormDrake(SkillClip(1), SkillClip(1, 1), SkillClip(1, 2));
        LearnFieldOfSpears(SkillClip(2), SkillClip(2, 1), SkillClip(2, 2));
        LearnAttackBuff(SkillClip(3));
        LearnThunderhead(SkillClip(4));
        LearnStormTwin(SkillClip(5));
    }

    void OnDisable() override {
        HeroKit::OnDisable();
        aniSkill2->SetActive(false);
        canAddBlood = false;
    }

    void LearnSpearplay() {
        StartsWithSound(HitClip(2), TypeClip::player4Atk2);
        StartsWithSound(HitClip(3), TypeClip::player4Atk3);
        StartsWithSound(HitClip(4), TypeClip::player4Atk4);
        // The fifth hit's sound waits for the clip's event, unlike those above, so it falls
        // together with the impact and the shake.
        OnEvent(HitClip(5), eventStart, [this] {
            SoundManager::PlayClip(TypeClip::player4Atk5);
            SpawnImpact(posAtk5->WorldPosition());
            BigShake(For::playersHero);
        });
    }

    // Bridges the cast and the closing clip of skills 1 and 2. The names are taken by value
    // because the coroutine is still waiting after its caller has returned, when references could
    // dangle.
    Routine HoldPose(std::string held, float seconds, std::string closing) {
        SetAnimation(held, true, false);
        co_await Seconds(seconds);
        // The first skill passes through here too, but this box is opened only by RaiseSpears.
        triggerAtt[fieldBox]->SetActive(false);
        // The hero may die during the wait, and the closing clip must not play after that.
        if (!isDead) SetAnimation(closing, false, false);
    }

    void LearnStormDrake(const std::string& cast, const std::string& held,
                         const std::string& closing) {
        constexpr float heldSeconds = 1.6f;
        // back() reads the last entry, so velocityAtk must not be empty by the time Learn runs.
        Pushes(cast, velocityAtk.back());
        OnEvent(cast, eventEnd, [this] { triggerAtt[drakeBox]->SetActive(false); });
        // The clip names are captured by copy, since this handler runs after Learn has returned.
        OnComplete(cast, [=, this] {
            SpawnAttack<Player4Skill1>(listObjectSkill[drake], posSkill1->WorldPosition())
                .Show(DataControl::Ins->FindSkin(heroType, skillIndex));
            RunInSkill(HoldPose(held, heldSeconds, closing));
        });
        EndsSkill(closing);
    }

    void LearnFieldOfSpears(const std::string& cast, const std::string& held,
                            const std::string& closing) {
        StartsWithSound(cast, TypeClip::player4Skill21);
        OnStart(cast, [this] {
            Widen(true, 1);
            ShowOverlay(For::playersHero, &BattleScreen::imgDark);
        });
        OnEvent(cast, eventStart, [this] {
            HideOverlay();
            aniSkill2->Restart();
        });
        OnComplete(cast, [=, this] {
            RaiseSpears();
            RunInSkill(HoldPose(held, timeSkill1, closing));
        });
        Pushes(held, velocityAtk.back());
        EndsSkill(closing);
        // A cut during the cast comes before RaiseSpears can restore the view, so it is restored
        // here. After RaiseSpears the flag is already down and this call does nothing.
        OnCutShort([this] { Widen(false, 0.5f); });
    }

    // Runs when the cast completes, just before HoldPose starts its wait, so the hit box stays
    // open for timeSkill1 seconds.
    void RaiseSpears() {
        triggerAtt[fieldBox]->SetActive(true);
        BigShake(For::playersHero);
        SoundManager::PlayClip(TypeClip::player4Skill22);
        SpawnImpact(node().WorldPosition());
        Widen(false, 0.5f);
        SpawnAttack(listObjectSkill[spears], posSkill2->WorldPosition());
    }

    void Widen(bool wide, float seconds) {
        constexpr float usual = Camera::defaultFieldOfView;
        constexpr float wider = 45;
        // Asking twice for the same view is harmless: with isViewWide already false, Widen(false,
        // 0.5f) returns here and starts no zoom.
        if (std::exchange(isViewWide, wide) == wide) return;
        // A zoom of one second may still be running when the way back is asked for, and two at
        // once would both drive the view.
        widening.Kill();
        widening = Zoom(For::playersHero, wide ? usual : wider, wide ? wider : usual, seconds);
    }

    void LearnAttackBuff(const std::string& cast) {
        StartsWithSound(cast, TypeClip::player4Skill3);
        // The buff's length comes from durationSkill3, not from the clip, whose end finishes the
        // skill.
        OnStart(cast, [this] { StartAttackBuff(*effectSkill3, 0.5f, durationSkill3); });
        EndsSkill(cast);
    }

    void LearnThunderhead(const std::string& cast) {
        StartsWithSound(cast, TypeClip::player4Skill4);
        OnEvent(cast, eventStart, [this] {
            ShowOverlay(For::playersHero, &BattleScreen::imgXich);
            ZoomAndUnZoom(For::playersHero, Camera::defaultFieldOfView, 40, 1, 0.5f);
            RunInSkill(EffectSkill4());
            SpawnImpact(node().WorldPosition());
        });
        EndsSkill(cast);
    }

    // Goes over all the points once at -60 degrees and then again at -120, one bolt every 0.1
    // seconds. Five points give ten bolts in about a second. Each start is 7 units over its point,
    // and the position and facing are read anew for each bolt, so the volley follows a hero who
    // moves or turns.
    Routine EffectSkill4() {
        static constexpr std::array angles = {-60.0f, -120.0f};
        constexpr Vec2 overhead{0, 7};
        constexpr float leg = 3;
        SoundManager::PlayClip(TypeClip::player4Skill4);
        for (const float angle : angles) {
            for (const Ref<Node>& point : posCallEffectSkill) {
                const Vec2 from = point->WorldPosition() + overhead;
                SpawnAttack<BulletControl>(listObjectSkill[bolt], from, angle)
                    .MoveAngle(FacingSign(), angle, leg);
                co_await Seconds(0.1f);
            }
        }
        // Reached only after the last bolt's wait, so the overlay stays up for the whole volley.
        HideOverlay(&BattleScreen::imgXich);
    }

    void LearnStormTwin(const std::string& cast) {
        StartsWithSound(cast, TypeClip::player4Skill51);
        OnStart(cast, [this] {
            ShowOverlay(For::playersHero, &BattleScreen::imgDark);
            BigShake(For::playersHero);
        });
        OnEvent(cast, eventStart, [] { SoundManager::PlayClip(TypeClip::player4Skill52); });
        OnEvent(cast, eventEnd, [this] {
            SoundManager::PlayClip(TypeClip::player4Skill53);
            // A hero with isAI set plays the clip and its sounds but summons nobody.
            if (!isAI) PlayerAIAutoAtk::Summon(*this);
        });
        Pushes(cast, velocityAtk.back());
        OnComplete(cast, [this] { HideOverlay(); });
        EndsSkill(cast);
    }

    /// Where the fifth hit strikes the ground, the drake appears and the spears rise.
    Ref<Node> posAtk5;
    Ref<Node> posSkill1;
    Ref<Node> posSkill2;
    /// Flares up as the spear is planted.
    Ref<Node> aniSkill2;
    /// How long the spear stays planted, in the second skill.
    float timeSkill1 = 6;
    /// The attack buff's aura, and how long it lasts.
    Ref<Node> effectSkill3;
    float durationSkill3 = 6;

    // Tells which view was last asked for, not where the zoom has got to: it flips at once, while
    // the zoom takes its time.
    bool isViewWide = false;
    Tween widening;
};

REGISTER_COMPONENT(Player4Control);

}  // namespace korvel
