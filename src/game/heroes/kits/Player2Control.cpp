/*
 * Ties the hammer fighter's hits and five skills to their clips. The whirl lasts as long as its
 * cast, whereas the bulwark and the aura outlast theirs and are taken down by a routine and by a
 * delay, or when the hero is disabled. The bulwark's state lies in `isProtect`, `isReflect` and
 * its routine: the cast's event sets the flags, the cast's end starts the routine, and
 * `LowerBulwark` clears up.
 */
#include "engine/render/Particles.h"
#include "game/battle/camera/CameraControl.h"
#include "game/battle/effects/EffectSkill.h"
#include "game/battle/hub/BattleScreen.h"
#include "game/battle/hub/GameManager.h"
#include "game/battle/waves/SpawnManager.h"
#include "game/core/sound/SoundManager.h"
#include "game/core/toolbox/Delays.h"
#include "game/heroes/kits/HeroKit.h"

namespace korvel {

/// Brunna, who fights with a hammer.
class Player2Control : public HeroKit {
public:
    void Fields(FieldVisitor& field) override {
        HeroKit::Fields(field);
        field("effectSkill1", effectSkill1);
        field("effectSkill2", effectSkill2);
        field("effectSkill21", effectSkill21);
        field("effectSkill3", effectSkill3);
        field("effectSkill32", effectSkill32);
        field("effectSkill4", effectSkill4);
        field("timeSkill2", timeSkill2);
        field("timeSkill3", timeSkill3);
    }

    std::string Problem() const override {
        if (triggerAtt.empty()) return "triggerAtt needs the whirl's hit box";
        if (posCallEffectSkill.size() != 2)
            return "posCallEffectSkill needs the blow's point and the crags'";
        // `BulwarkLook` dereferences this graphic without a check, so it has to exist before the
        // skill is used.
        const bool canBlink = effectSkill2 && effectSkill2->node().Get<Graphic>();
        return canBlink ? "" : "effectSkill2 needs a graphic on its own node";
    }

private:
    // In the order of `posCallEffectSkill`, which these index.
    enum Point { blowPoint, cragPoint };

    void Learn() override {
        LearnHammering();
        LearnWhirlingAnvil(SkillClip(1));
        LearnBrassBulwark(SkillClip(2));
        LearnAura(SkillClip(3));
        LearnStonebreaker(SkillClip(4));
        LearnTowerfall(SkillClip(5));
    }

    void OnDisable() override {
        HeroKit::OnDisable();
        // Only an aura that is up gets switched off, since `ShowAura` also reaches through
        // `GameManager` for the screen's indicator.
        if (effectSkill3->IsActiveSelf()) ShowAura(false);
        // The cut-short cue spares a bulwark whose routine is running, so disabling the hero has
        // to lower it outright.
        LowerBulwark();
    }

    void LearnHammering() {
        StartsWithSound(HitClip(2), TypeClip::player2Atk2);
        StartsWithSound(HitClip(4), TypeClip::player2Atk4);
        StartsWithSound(HitClip(5), TypeClip::player2Atk5);
        // Hits 2 and 4 bring the hero to the front, and the hit after each puts it back. Hit 1
        // does the same for an earlier combo that stopped at 2 or 4.
        for (const int hit : {1, 3, 5})
            OnEvent(HitClip(hit), eventStart, [this] { DrawInFront(false); });
        for (const int hit : {2, 4}) OnEvent(HitClip(hit), eventStart, [this] { PoundGround(); });
        OnEvent(HitClip(3), eventStart, [] { SoundManager::PlayClip(TypeClip::player2Atk3); });
        OnEvent(HitClip(4), eventStart, [this] { BigShake(For::allButOpponent); });
        OnComplete(HitClip(5), [this] { DrawInFront(false); });
        OnEvent(clips.LandingStrike(), eventStart, [this] { BigShake(For::allButOpponent); });
    }

    void PoundGround() {
        constexpr float depth = 0.1f;
        // Only the sideways position comes from the hammer. The height comes from the ground, so
        // with the ground at -2 the scar lies at -2.1 however high the blow's point is.
        const float ground = GameManager::Ins->spawnManager->GetPosFround().y;
        SpawnImpact({posCallEffectSkill[blowPoint]->WorldPosition().x, ground - depth});
        DrawInFront(true);
    }

    void LearnWhirlingAnvil(const std::string& cast) {
        OnStart(cast, [this] {
            SoundManager::PlayClip(TypeClip::player2Skill1, 0.6f, true);
            canFlip = true;
            triggerAtt[0]->SetActive(true);
            effectSkill1->SetActive(true);
        });
        Pushes(cast, velocityAtk.back());
        EndsSkill(cast);
        OnComplete(cast, [this] { StopWhirling(); });
        OnCutShort([this] { StopWhirling(); });
    }

    void StopWhirling() {
        // The cut-short cue also comes here when another skill is cut, and then there is no whirl
        // to stop.
        if (!effectSkill1->IsActiveSelf()) return;
        triggerAtt[0]->SetActive(false);
        effectSkill1->SetActive(false);
        SoundManager::StopClip(TypeClip::player2Skill1);
    }

    void LearnBrassBulwark(const std::string& cast) {
        OnEvent(cast, eventStart, [this] {
            SoundManager::PlayClip(TypeClip::player2Skill2);
            effectSkill21->Replay();
            // The routine of an earlier bulwark would otherwise run out and lower the new one in
            // the middle of its time.
            bulwark.Stop();
            isProtect = isReflect = true;
        });
        EndsSkill(cast);
        // Started outside the skill's own routines, so that cutting a later skill leaves the
        // bulwark standing.
        OnComplete(cast, [this] { Rerun(bulwark, EffectSkill2()); });
        // Between the cast's event and its end the flags are set, but no routine runs yet that
        // would clear them. A cut in that gap has to lower the bulwark here.
        OnCutShort([this] {
            if (!bulwark.IsRunning()) LowerBulwark();
        });
    }

    Routine EffectSkill2() {
        constexpr int blinks = 5;
        constexpr float blinkSeconds = 0.1f;
        effectSkill2->node().SetActive(true);
        effectSkill2->Play();
        // The last run ended on a hidden step, or may have been stopped in one.
        BulwarkLook().visible = true;
        co_await Seconds(timeSkill2);
        // Ten steps of 0.1 seconds, shown on even ones and hidden on odd ones, make five blinks in
        // a second. With `timeSkill2` at 2 the bulwark stands for 3 seconds and protects until the
        // end.
        for (int half = 0; half < 2 * blinks; ++half) {
            BulwarkLook().visible = half % 2 == 0;
            co_await Seconds(blinkSeconds);
        }
        LowerBulwark();
    }

    Graphic& BulwarkLook() const { return *effectSkill2->node().Get<Graphic>(); }

    void LowerBulwark() {
        effectSkill2->node().SetActive(false);
        // `isReflect` marks protection that the bulwark gave. If it is not set, `isProtect` is
        // left as it is, because something else may have set it.
        if (std::exchange(isReflect, false)) isProtect = false;
    }

    void LearnAura(const std::string& cast) {
        StartsWithSound(cast, TypeClip::player2Skill3);
        OnEvent(cast, eventStart, [this] {
            effectSkill32->Replay();
            ShowAura(true);
            // Not one of the skill's routines, so a cut leaves the aura up until its time is over.
            Extension::StartDelayMethod(*this, timeSkill3, [this] { ShowAura(false); });
        });
        EndsSkill(cast);
    }

    void ShowAura(bool shown) {
        effectSkill3->SetActive(shown);
        ShowBuffIndicator(shown);
    }

    void LearnStonebreaker(const std::string& cast) {
        OnEvent(cast, eventStart, [this] {
            SoundManager::PlayClip(TypeClip::player2Skill4);
            // The same heroes as `For::allButOpponent`, tested directly.
            if (!isEnemy) GameManager::Ins->cameraControl->SmallShake();
            const Vec2 point = posCallEffectSkill[cragPoint]->WorldPosition();
            SpawnAttack<EffectSkill>(effectSkill4, point).Play(node());
        });
        EndsSkill(cast);
    }

    void LearnTowerfall(const std::string& cast) {
        // The opponent keeps its drawing order until the blow lands.
        OnStart(cast, [this] {
            if (isEnemy) return;
            ShowOverlay(For::allButOpponent, &BattleScreen::imgDark);
            LookAhead(For::allButOpponent);
            DrawInFront(false);
        });
        OnEvent(cast, eventStart, [this] {
            BigShake(For::allButOpponent);
            DrawInFront(true);
            // Uses `Run` and not `RunInSkill`, so the three sounds play out even if the skill is
            // cut after the blow.
            Run(RepeatSound(TypeClip::player2Skill5, 3, 0.1f));
        });
        Pushes(cast, velocityAtk.back());
        // Covers the normal end only. After a cut, the shared clean-up hides the overlay and turns
        // the view back.
        OnComplete(cast, [this] {
            HideOverlay();
            LookBack();
        });
        EndsSkill(cast);
    }

    /// The wind around the whirl.
    Ref<Node> effectSkill1;
    /// The bulwark, and the flare with which it rises.
    Ref<EffectSkill> effectSkill2;
    Ref<Particles> effectSkill21;
    /// The aura, which only shows, and its flare.
    Ref<Node> effectSkill3;
    Ref<Particles> effectSkill32;
    /// The crags.
    Template effectSkill4;
    /// How long the bulwark stands before its last, blinking second, and how long the aura lasts.
    float timeSkill2 = 2;
    float timeSkill3 = 8;

    // Kept apart from `skillRoutines`, which `CleanUpSkill` stops.
    RoutineHandle bulwark;
};

REGISTER_COMPONENT(Player2Control);

}  // namespace korvel
