/*
 * Drives one run from clip to clip: each completed clip in State_Complete leads to the next, with
 * looped pauses between, until the quit clip returns the pet to its pool. The attack events in the
 * clips launch the shots alongside this chain. As the pet is reused, Enter must reset whatever the
 * last run left behind.
 */
#include "engine/base/Random.h"
#include "game/battle/camera/CameraControl.h"
#include "game/battle/damage/LaunchAttack.h"
#include "game/battle/hub/GameManager.h"
#include "game/core/sound/SoundManager.h"
#include "game/heroes/pets/PetBase.h"

namespace korvel {

/// Cinder, who hovers behind its owner and breathes fire.
class Pet2Control : public PetBase {
public:
    void Fields(FieldVisitor& field) override {
        PetBase::Fields(field);
        field("aniApear", aniApear, Names::Clip);
        field("aniAttack", aniAttack, Names::Clip);
        field("aniQuit", aniQuit, Names::Clip);
        field("eventAtk", eventAtk, Names::Event);
        field("posAtk", posAtk);
        field("prefabAtk", prefabAtk);
        field("posFire", posFire);
        field("prefabFire", prefabFire);
    }

private:
    void Enter(Vec2 owner) override {
        constexpr float margin = 1.5f;
        const CameraControl& camera = *GameManager::Ins->cameraControl;
        // Stands 4 units behind the owner but at least 1.5 inside either edge of the view, which
        // must therefore be at least 3 units wide.
        PlaceBehind(owner, 4, camera.Left() + margin, camera.Right() - margin);
        // The last run left this true and the trail on, so without these two resets the fire would
        // not come again and the trail would show from the start.
        isAttacking = false;
        ShowTrail(false);
        SetAnimation(aniApear);
        SoundManager::PlayClip(TypeClip::pet2Apear);
    }

    void State_Start(const std::string& /*clip*/) override {
        SoundManager::PlayClip(TypeClip::pet2Fly);
    }

    void State_Complete(const std::string& clip) override {
        if (clip == aniApear) {
            Linger(aniMove, true, 0.5f, [this] {
                ShowTrail(true);
                SetAnimation(aniAttack);
            });
        } else if (clip == aniAttack) {
            Linger(aniMove, false, 1, [this] {
                SoundManager::PlayClip(TypeClip::pet2Leave);
                SetAnimation(aniQuit);
            });
        } else if (clip == aniQuit) {
            ObjectPool::Recycle(node());
        }
    }

    void State_Event(const std::string& /*clip*/, const std::string& event) override {
        if (event != eventAtk) return;
        CheckCrit();
        Run(Volley());
        // Only the first event of a run gets past this line. The roll below replaces the one
        // above, even for shots of the volley that are still to come.
        if (std::exchange(isAttacking, true)) return;
        CheckCrit();
        Run(FireBurst());
    }

    Routine Volley() {
        // The base angle points down and forward for either side. With the spread, shots fly
        // between 285 and 330 degrees, or between 225 and 270 for the enemy's pet.
        const int angleBonus = IsEnemySide() ? 240 : 300;
        for (const Node* muzzle : posAtk->Children()) {
            const auto angle = static_cast<float>(angleBonus + Random::Range(-15, 30));
            LaunchAttack(this, prefabAtk, muzzle->WorldPosition(), {angle});
            co_await Seconds(0.1f);
        }
    }

    Routine FireBurst() {
        SoundManager::PlayClip(TypeClip::pet2Atk);
        for (const Ref<Node>& point : posFire) {
            LaunchAttack(this, prefabFire, point->WorldPosition());
            co_await Seconds(0.2f);
        }
    }

    // These three names must differ, as State_Complete tells the steps apart by them. Were the
    // attack clip the same as the first, its end would start the attack again and the run would
    // never finish.
    std::string aniApear;
    std::string aniAttack;
    std::string aniQuit;
    /// Each starts a volley, and the first the fire too.
    std::string eventAtk;
    /// Its children are the volley's muzzles. The shots fly and end by themselves.
    Ref<Node> posAtk;
    Template prefabAtk;
    std::vector<Ref<Node>> posFire;
    Template prefabFire;
};

REGISTER_COMPONENT(Pet2Control);

}  // namespace korvel
