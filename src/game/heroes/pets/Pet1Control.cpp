#include "engine/animation/Tween.h"
#include "game/core/services/ObjectPool.h"
#include "game/core/sound/SoundManager.h"
#include "game/heroes/pets/PetBase.h"

namespace korvel {

/// Wisp, who streaks across the field and back, stunning all that it touches.
class Pet1Control : public PetBase {
public:
    void Fields(FieldVisitor& field) override {
        PetBase::Fields(field);
        field("timeMove", timeMove);
        field("offsetMove", offsetMove);
    }

private:
    void Enter(Vec2 /*owner*/) override {
        isShock = true;
        timeShock = 2;
        SetAnimation(aniMove, true, false);
        CheckCrit();
        SoundManager::PlayClip(TypeClip::pet1Appear);
        Charge([this] {
            FlipCharacter(!IsFlipChar());
            Charge([this] { ObjectPool::Recycle(node()); });
        });
    }

    void Charge(Action atEnd) {
        SoundManager::PlayClip(TypeClip::pet1Atk);
        Tween::MoveX(node(), offsetMove * static_cast<float>(FacingSign()), timeMove)
            .Relative()
            .Easing(Ease::linear)
            .OnComplete(std::move(atEnd));
    }

    /// The time and the length of each way.
    float timeMove = 1;
    float offsetMove = 20;
};

REGISTER_COMPONENT(Pet1Control);

}  // namespace korvel
