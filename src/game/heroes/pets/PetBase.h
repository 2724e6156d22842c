#pragma once

#include "game/battle/fighter/BaseCharacterController.h"
#include "game/battle/fighter/SummonedPet.h"

namespace korvel {

/// A pooled ally that makes one scripted attack run and leaves. Nothing can hurt it.
class PetBase : public BaseCharacterController, public SummonedPet {
public:
    void Fields(FieldVisitor& field) override;

    /// Takes its side and its stats, faces the other side, and starts its run.
    void Show(Node& hero, const PetInfo& info, bool isEnemy) final;
    DamageAttack GetDamageAttack(float bonusDamage) override;

protected:
    virtual void Enter(Vec2 owner) = 0;

    /// Decides whether the hits from now on are critical.
    void CheckCrit();
    /// Stands this far behind its owner, but between two lines.
    void PlaceBehind(Vec2 owner, float distance, float left, float right);
    void ShowTrail(bool shown);
    /// Loops a clip for a while, and then goes on.
    void Linger(const std::string& clip, bool isMix, float seconds, Action next);

    std::string aniMove;

private:
    /// The attack without a critical hit's extra.
    float attackTemp = 0;
};

}  // namespace korvel
