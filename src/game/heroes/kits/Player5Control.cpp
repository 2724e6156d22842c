/*
 * Binds the combo hits and five skills to clips, one clip to a skill, with the clips' events
 * deciding when blades leave and when the screen darkens, zooms or shakes. Blades that come back
 * go through Throw, which spawns and moves them, and the caller then chains ReturnTo toward
 * posHeal; those that fly on use Shoot or ShootAtAngle. The list posCallEffectSkill is shared: its
 * first point belongs to the first skill, and the rest to the fifth hit.
 */
#include "engine/animation/Tween.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/camera/Camera.h"
#include "game/battle/hub/BattleScreen.h"
#include "game/heroes/kits/HeroKit.h"
#include "game/heroes/skills/Player5Skill3.h"

namespace korvel {

/// Vesper, whose daggers come back to her.
class Player5Control : public HeroKit {
public:
    void Fields(FieldVisitor& field) override {
        HeroKit::Fields(field);
        field("velocityAtk51", velocityAtk51);
        field("eventSkill", eventSkill, Names::Event);
        field("eventShake", eventShake, Names::Event);
        field("effectSkill2", effectSkill2);
        field("effectSkill3", effectSkill3);
        field("timeSkill3", timeSkill3);
        field("posSkill3", posSkill3);
        field("timeWaitSkill3", timeWaitSkill3);
    }

    std::string Problem() const override {
        if (listObjectSkill.size() != 3)
            return "listObjectSkill needs the fang, the fifth hit's dart and the fan's knife";
        // LearnHomingFang reads entry 0 without a check of its own. Further entries are optional,
        // since the loop in SpawnAtk5 simply finds none.
        return posCallEffectSkill.empty() ? "posCallEffectSkill needs the fang's point" : "";
    }

private:
    // Indexes into listObjectSkill, so they must keep the order in which that list is filled.
    enum Object { fang, dart, knife };

    void Learn() override {
        StandsOutOnEntryAndDeath();
        LearnKnifework();
        LearnHomingFang(SkillClip(1));
        LearnTripleSlash(SkillClip(2));
        LearnFanOfKnives(SkillClip(3));
        LearnNightMask(SkillClip(4));
        LearnLastDance(SkillClip(5));
        // Bound to every clip, so any of them can shake the screen by carrying this event. This
        // shake is for everyone, while the fifth hit's own is for the player's hero.
        OnEvent(anyClip, eventShake, [this] { BigShake(For::everyone); });
    }

    void OnDisable() override {
        HeroKit::OnDisable();
        // This effect may be left unset, hence the check.
        if (effectSkill2) effectSkill2->SetActive(false);
        canAddBlood = false;
    }

    void LearnKnifework() {
        StartsWithSound(HitClip(2), TypeClip::player5Atk12);
        StartsWithSound(HitClip(3), TypeClip::player5Atk3);
        StartsWithSound(HitClip(4), TypeClip::player5Atk4);
        StartsWithSound(HitClip(5), TypeClip::player5Atk5Skill1);
        // Stops the hero's movement at the clip's eventMove, whatever speed it had.
        OnEvent(HitClip(5), eventMove, [this] { rib->SetVelocity(Vec2(0)); });
        OnEvent(HitClip(5), eventStart, [this] {
            DrawInFront(true);
            SpawnAtk5();
            BigShake(For::playersHero);
        });
        OnEvent(HitClip(5), eventEnd, [this] { DrawInFront(false); });
        // Repeats the handler above so that the hero goes back in the drawing order even if the
        // clip completes without its end event.
        OnComplete(HitClip(5), [this] { DrawInFront(false); });
    }

    // Throws one dart from each point after the first. With four points, entries 1 to 3 throw and
    // entry 0 is left to the fang.
    void SpawnAtk5() {
        constexpr float levelRange = 6;
        constexpr float angledDistance = 8;
        for (size_t i = 1; i < posCallEffectSkill.size(); ++i) {
            const Node& point = *posCallEffectSkill[i];
            const Template& source = listObjectSkill[dart];
            // An angle of exactly 0 means a level shot with a range of 6. Anything else, even half
            // a degree, is shot along the angle with a distance of 8.
            if (point.angle == 0) {
                Shoot(source, point.WorldPosition(), levelRange);
            } else {
                ShootAtAngle(source, point.WorldPosition(), point.angle, angledDistance);
            }
        }
    }

    void LearnHomingFang(const std::string& cast) {
        constexpr float range = 8;
        StartsWithSound(cast, TypeClip::player5Atk5Skill1);
        OnEvent(cast, eventStart, [this] {
            // The first fang covers 6 units in 0.22 seconds, waits half a second and then heads
            // for posHeal. The second one below leaves from the same point on a later cue of its
            // own and has no ReturnTo.
            Player5Skill3& blade = Throw(fang, *posCallEffectSkill[0], 0, 0.22f, 6);
            blade.ReturnTo(*posHeal, 0.5f);
        });
        OnEvent(cast, eventSkill, [this] {
            Shoot(listObjectSkill[fang], posCallEffectSkill[0]->WorldPosition(), range);
        });
        Pushes(cast, velocityAtk51);
        EndsSkill(cast);
    }

    // Starts the outward flight and hands back the blade, so that each caller can add its own
    // return. Both callers use the reference at once and do not keep it.
    Player5Skill3& Throw(Object object, const Node& from, float angle, float seconds,
                         float distance) {
        auto& blade =
            SpawnAttack<Player5Skill3>(listObjectSkill[object], from.WorldPosition(), angle);
        blade.Move(FacingSign(), angle, seconds, distance);
        return blade;
    }

    void LearnTripleSlash(const std::string& cast) {
        StartsWithSound(cast, TypeClip::player5Skill2);
        OnStart(cast, [this] { ShowOverlay(For::playersHero, &BattleScreen::imgDark2); });
        // The overlay is already up from the clip's start; TakeTheStage asks for it again and adds
        // the zoom.
        OnEvent(cast, eventStart, [this] { TakeTheStage(); });
        OnComplete(cast, [this] { HideOverlay(); });
        EndsSkill(cast);
    }

    // Shared by the second skill and the last. It does not take the overlay down, so each caller
    // must do that when its clip completes.
    void TakeTheStage() {
        ShowOverlay(For::playersHero, &BattleScreen::imgDark2);
        ZoomAndUnZoom(For::playersHero, Camera::defaultFieldOfView, 45, 1, 0.5f);
    }

    void LearnFanOfKnives(const std::string& cast) {
        StartsWithSound(cast, TypeClip::player5Skill3);
        // All the knives leave on the same event, each along its own point's angle, and cover 4
        // units in 0.2 seconds. They share one wait, so they turn back together.
        OnEvent(cast, eventStart, [this] {
            for (const Ref<Node>& point : posSkill3)
                Throw(knife, *point, point->angle, 0.2f, 4).ReturnTo(*posHeal, timeWaitSkill3);
        });
        EndsSkill(cast);
    }

    void LearnNightMask(const std::string& cast) {
        StartsWithSound(cast, TypeClip::player5Skill4);
        // The buff is given timeSkill3 seconds, 5 by default, however long the clip is.
        OnStart(cast, [this] { StartAttackBuff(*effectSkill3, 0.8f, timeSkill3); });
        EndsSkill(cast);
    }

    void LearnLastDance(const std::string& cast) {
        StartsWithSound(cast, TypeClip::player5Skill5);
        OnEvent(cast, eventStart, [this] {
            TakeTheStage();
            DrawInFront(true);
        });
        Pushes(cast, velocityAtk51);
        // Undoes both changes made at the start event: the overlay and the place in front.
        OnComplete(cast, [this] {
            HideOverlay();
            DrawInFront(false);
        });
        EndsSkill(cast);
    }

    /// The push of the first skill and the last.
    Vec2 velocityAtk51{0};
    /// Throws the second fang, which flies on.
    std::string eventSkill;
    // May be put in any clip, as Learn listens for it in all of them.
    std::string eventShake;
    /// Any effect of the second skill's clip that must not outlast the hero.
    Ref<Node> effectSkill2;
    /// The mask's aura, and how long it lasts.
    Ref<Node> effectSkill3;
    float timeSkill3 = 5;
    /// Each throws a knife along its angle, which turns back after `timeWaitSkill3`.
    std::vector<Ref<Node>> posSkill3;
    float timeWaitSkill3 = 1;
};

REGISTER_COMPONENT(Player5Control);

}  // namespace korvel
