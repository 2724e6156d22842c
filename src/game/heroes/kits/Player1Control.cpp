/*
 * Ties the swordsman's combo and five skills to the moments of their clips. The wave, the buff and
 * the heal end with their cast, while the rush and the rain of swords need two clips: the end of
 * the first starts a routine, that routine starts the second, and the end of the second ends the
 * skill. These routines go through `RunInSkill`, so a cut stops them before they can bring on the
 * second clip.
 */
#include "engine/animation/AnimatedFigure.h"
#include "engine/animation/Tween.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Sprite.h"
#include "engine/render/camera/Camera.h"
#include "game/battle/hub/BattleScreen.h"
#include "game/battle/projectiles/BulletControl.h"
#include "game/core/heroes/HeroesData.h"
#include "game/core/sound/SoundManager.h"
#include "game/core/toolbox/Delays.h"
#include "game/heroes/kits/HeroKit.h"

namespace korvel {

/// Aldric, the swordsman.
class Player1Control : public HeroKit {
public:
    void Fields(FieldVisitor& field) override {
        HeroKit::Fields(field);
        field("eventSkill", eventSkill, Names::Event);
        field("posAtk5", posAtk5);
        field("effectSkill2", effectSkill2);
        field("effectSkill3", effectSkill3);
        field("effectSkill4", effectSkill4);
        field("timeSkill2", timeSkill2);
        field("timeSkill3", timeSkill3);
        field("timeSkill5", timeSkill5);
    }

    std::string Problem() const override {
        // The skills index both lists without checks of their own, so the counts are settled here.
        // An empty answer means that nothing is amiss.
        if (listObjectSkill.size() != 2) return "listObjectSkill needs the wave and the sword";
        if (posCallEffectSkill.empty()) return "posCallEffectSkill needs the wave's point";
        // A missing second clip comes back as the cast itself, and the end of the cast would then
        // bring on the cast again.
        if (SkillClip(2, 1) == SkillClip(2) || SkillClip(5, 1) == SkillClip(5))
            return "skills 2 and 5 need a second clip";
        return {};
    }

private:
    void Learn() override {
        StandsOutOnEntryAndDeath();
        LearnSwordplay();
        LearnCrescentWave(SkillClip(1));
        LearnLanternRush(SkillClip(2), SkillClip(2, 1));
        LearnAttackBuff(SkillClip(3));
        LearnRekindle(SkillClip(4));
        LearnRainOfSwords(SkillClip(5), SkillClip(5, 1));
    }

    void OnDisable() override {
        HeroKit::OnDisable();
        // The clip starts this glow, and no cue here puts it out if the hero is disabled midway.
        effectSkill4->SetActive(false);
        canAddBlood = false;
    }

    void LearnSwordplay() {
        StartsWithSound(HitClip(2), typeClipAtk);
        StartsWithSound(HitClip(3), typeClipAtk);
        StartsWithSound(HitClip(4), TypeClip::player1Atk4);
        StartsWithSound(HitClip(5), TypeClip::player1atk5);
        OnEvent(HitClip(5), eventStart, [this] {
            DrawInFront(true);
            SpawnImpact(posAtk5->WorldPosition());
            SoundManager::PlayClip(typeClipAtk);
            SoundManager::PlayClip(TypeClip::player4Skill52);
            BigShake(For::playersHero);
        });
        OnEvent(HitClip(5), eventEnd, [this] { DrawInFront(false); });
        // Repeats what the end event does, so that a clip that finishes without that event still
        // puts the hero back.
        OnComplete(HitClip(5), [this] { DrawInFront(false); });
        OnEvent(clips.LandingStrike(), eventStart, [this] { BigShake(For::allButOpponent); });
    }

    void LearnCrescentWave(const std::string& cast) {
        constexpr float range = 8;
        StartsWithSound(cast, TypeClip::player1Skill1);
        // This skill, the rush's arrival and the rain's cast borrow the push of the combo's last
        // hit, so tuning that hit changes them too.
        Pushes(cast, velocityAtk.back());
        OnEvent(cast, eventSkill, [this] {
            Shoot(listObjectSkill[0], posCallEffectSkill[0]->WorldPosition(), range);
        });
        EndsSkill(cast);
    }

    void LearnLanternRush(const std::string& cast, const std::string& arrival) {
        StartsWithSound(cast, TypeClip::player1Skill2);
        OnStart(cast, [this] { ShowOverlay(For::playersHero, &BattleScreen::imgDark); });
        OnComplete(cast, [=, this] { RunInSkill(Rush(arrival)); });
        Pushes(arrival, velocityAtk.back());
        EndsSkill(arrival);
        // The shared clean-up shows the hero again and stops the slide, but knows nothing of this
        // effect.
        OnCutShort([this] { effectSkill2->SetActive(false); });
    }

    // The routine lives on after the call that starts it, so it takes its own copy of the clip's
    // name.
    Routine Rush(std::string arrival) {
        constexpr float distance = 8;
        SoundManager::PlayClip(TypeClip::dash);
        ani->visible = false;
        effectSkill2->SetActive(true);
        // Facing left moves the body by -8. The routine does not wait for the tween itself, so the
        // wait below has to have the same length.
        Tween::MoveX(*rib, distance * static_cast<float>(FacingSign()), timeSkill2).Relative();
        co_await Seconds(timeSkill2);
        ani->visible = true;
        effectSkill2->SetActive(false);
        SetAnimation(arrival);
        HideOverlay();
    }

    void LearnAttackBuff(const std::string& cast) {
        StartsWithSound(cast, TypeClip::player1Skill3);
        // Once the clip has started, a cut does not take the buff back. It lasts until its time is
        // up or the hero is disabled.
        OnStart(cast, [this] { StartAttackBuff(*effectSkill3, 0.5f, timeSkill3); });
        EndsSkill(cast);
    }

    void LearnRekindle(const std::string& cast) {
        constexpr int button = 2;
        StartsWithSound(cast, TypeClip::player1Skill4);
        // The table is read at each cast and not when the cue is tied, so the heal follows what
        // the table gives at that moment.
        OnStart(cast,
                [this] { Heal(dataHero->dataSkill.GetDataLevel(button).attackPer[0] / 100); });
        EndsSkill(cast);
    }

    void LearnRainOfSwords(const std::string& cast, const std::string& recovery) {
        StartsWithSound(cast, TypeClip::player4Skill21);
        Pushes(cast, velocityAtk.back());
        OnEvent(cast, eventStart, [this] {
            SoundManager::PlayClip(TypeClip::player4Skill52);
            ShowOverlay(For::playersHero, &BattleScreen::imgDark);
            ZoomAndUnZoom(For::playersHero, Camera::defaultFieldOfView, 40, 1, 0.5f);
            DrawInFront(true);
            RunInSkill(EffectSkill5());
        });
        // Runs apart from the swords: the recovery begins `timeSkill5` after the cast ends,
        // whether or not the last sword has been dropped.
        OnComplete(cast, [=, this] {
            RunInSkill(Extension::Delay(timeSkill5, [=, this] { SetAnimation(recovery); }));
        });
        OnComplete(recovery, [this] { DrawInFront(false); });
        EndsSkill(recovery);
    }

    Routine EffectSkill5() {
        constexpr float pause = 0.2f;
        co_await Seconds(pause);
        // Point 0 belongs to the crescent wave, so the swords start from point 1. With six points,
        // five swords drop at 0.2, 0.4 and so on up to 1 second after the event, and the overlay
        // goes at 1.2.
        for (size_t i = 1; i < posCallEffectSkill.size(); ++i) {
            DropSword(posCallEffectSkill[i]->WorldPosition());
            co_await Seconds(pause);
        }
        HideOverlay();
    }

    void DropSword(Vec2 from) {
        // Points ahead and down: over 5 units the sword goes 2.5 forwards and about 4.3 down.
        constexpr float angle = -60;
        constexpr float distance = 5;
        const Node& sword = ShootAtAngle(listObjectSkill[1], from, angle, distance).node();
        // Its first child is a gleam that fades as it falls.
        if (Sprite* gleam = sword.ChildCount() > 0 ? sword.Child(0).Get<Sprite>() : nullptr) {
            // A sword from the pool may still have the faded gleam of its last fall, so the colour
            // is reset before it fades again.
            gleam->color = white;
            Tween::Fade(*gleam, 0, 1);
        }
    }

    /// Looses the crescent wave.
    std::string eventSkill;
    /// Where the fifth hit strikes the ground.
    Ref<Node> posAtk5;
    /// Stands in for the hero during the rush, and carries its hit box.
    Ref<Node> effectSkill2;
    /// The attack buff's aura.
    Ref<Node> effectSkill3;
    /// The heal's glow, which its clip starts.
    Ref<Node> effectSkill4;
    /// How long the rush takes, the buff lasts, and the hero holds still under the rain.
    float timeSkill2 = 2;
    float timeSkill3 = 8;
    float timeSkill5 = 2;
};

REGISTER_COMPONENT(Player1Control);

}  // namespace korvel
