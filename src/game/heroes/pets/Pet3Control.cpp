/*
 * Drives one run: a slide into view, two strikes a second apart, the ground attack, a pause and
 * the quit clip, after which the pet goes back to its pool. The end of the slide starts the first
 * strike, and from there State_Complete picks each next step, using countSkill1 to tell the two
 * strikes apart. Attack events launch the ground effects alongside.
 */
#include "engine/animation/Tween.h"
#include "game/battle/camera/CameraControl.h"
#include "game/battle/damage/LaunchAttack.h"
#include "game/battle/effects/EffectSkill.h"
#include "game/battle/hub/GameManager.h"
#include "game/core/sound/SoundManager.h"
#include "game/heroes/pets/PetBase.h"

namespace korvel {

/// Grom, who slides in, strikes twice and then breaks the ground open.
class Pet3Control : public PetBase {
public:
    void Fields(FieldVisitor& field) override {
        PetBase::Fields(field);
        field("aniApear", aniApear, Names::Clip);
        field("aniSkill1", aniSkill1, Names::Clip);
        field("aniSkill2", aniSkill2, Names::Clip);
        field("aniIdle", aniIdle, Names::Clip);
        field("aniQuit", aniQuit, Names::Clip);
        field("eventAtk", eventAtk, Names::Event);
        field("posSkill", posSkill);
        field("prefabSkill", prefabSkill);
    }

private:
    void Enter(Vec2 owner) override {
        constexpr float slide = 5;
        const CameraControl& camera = *GameManager::Ins->cameraControl;
        // The left limit lies 5 units outside the view, the length of the slide. With the left
        // edge at -9 and an owner at -6 facing right, -16 is held to -14 and the slide ends at -9,
        // just in view.
        PlaceBehind(owner, 10, camera.Left() - slide, camera.Right());
        // A reused pet still holds the 2 of its last run, and the first strike would then not be
        // followed by a second.
        countSkill1 = 0;
        ShowTrail(true);
        SetAnimation(aniApear);
        Tween::MoveX(node(), slide * static_cast<float>(FacingSign()), 1)
            .Relative()
            .OnComplete([this] {
                ShowTrail(false);
                Strike();
            });
    }

    void Strike() {
        ++countSkill1;
        // Each strike gets a roll of its own.
        CheckCrit();
        SoundManager::PlayClip(TypeClip::pet3Skill1);
        SetAnimation(aniSkill1);
    }

    void State_Start(const std::string& /*clip*/) override {
        SoundManager::PlayClip(TypeClip::pet3Fly);
    }

    void State_Complete(const std::string& clip) override {
        // Must stand before the plain test for the same clip, which handles the second strike.
        if (clip == aniSkill1 && countSkill1 == 1) {
            Linger(aniMove, true, 1, [this] { Strike(); });
        } else if (clip == aniSkill1) {
            ShowTrail(true);
            SoundManager::PlayClip(TypeClip::pet3Skill2);
            SetAnimation(aniSkill2);
        } else if (clip == aniSkill2) {
            Linger(aniIdle, false, 1, [this] { SetAnimation(aniQuit); });
        } else if (clip == aniQuit) {
            ObjectPool::Recycle(node());
        }
    }

    void State_Event(const std::string& /*clip*/, const std::string& event) override {
        if (event != eventAtk) return;
        CheckCrit();
        Run(BreakGround());
    }

    // Every point shares the roll made by State_Event, unless another roll comes during the waits.
    // The loop keeps its place in posSkill across them, so the list must not change meanwhile.
    Routine BreakGround() {
        for (const Ref<Node>& point : posSkill) {
            LaunchAttack<EffectSkill>(this, prefabSkill, point->WorldPosition()).Play(node());
            GameManager::Ins->cameraControl->HugeShake();
            co_await Seconds(0.2f);
        }
    }

    std::string aniApear;
    std::string aniSkill1;
    std::string aniSkill2;
    std::string aniIdle;
    std::string aniQuit;
    /// Raises a `prefabSkill` at each of `posSkill`.
    std::string eventAtk;
    std::vector<Ref<Node>> posSkill;
    Template prefabSkill;

    /// The strikes of this run so far.
    int countSkill1 = 0;
};

REGISTER_COMPONENT(Pet3Control);

}  // namespace korvel
