#pragma once

#include "engine/base/Ease.h"
#include "engine/scene/Component.h"

namespace korvel {

class Sprite;

/// A pooled projectile. It flies in legs of `timeMove` seconds, and goes back to the pool on the
/// ground or when a leg ends too far from the camera. The hit is its `DamageController`'s business.
/// Launch it facing its way and start one move; a `sign` of -1 mirrors the move.
class BulletControl : public Component {
public:
    void Fields(FieldVisitor& field) override;

    /// Level legs of `distance`, while within `maxDistane` to either side of the camera.
    void MoveX(int sign, float maxDistane);
    /// One level leg of that length, and then `EffectFadeDestroy`.
    void MoveX2(int sign, float maxDistane);
    /// One upright leg of that length.
    void MoveY(int sign, float maxDistane, Action callback = {});

    /// Legs of one unit, until it is far above or below the camera.
    void Move(int sign, float angle);
    /// The same with a new `timeMove`, which the projectile keeps.
    void MoveTimed(int sign, float angle, float legSeconds);
    /// One leg, at whose end the projectile stays.
    void Move(int sign, float angle, float length, Action callback = {});
    /// Legs of that length, until something else ends them.
    void MoveAngle(int sign, float angle, float length);

    /// Legs of `dir` in `time` seconds, while within `maxDistane` above or below the camera.
    void Move(Vec2 dir, float time, float maxDistane);
    /// One leg, and back to the pool.
    void Move(Vec2 dir);
    /// The same, with a second leg if the first ends within `maxDistane` of the camera's height.
    void Move(Vec2 dir, float maxDistane);

    /// After `timeDestroy`, dissolves and goes back to the pool.
    void EffectFadeDestroy() { Run(Dissolve()); }
    virtual void Recycle();

    float timeMove = 1;
    float distance = 3;

protected:
    /// How far above or below the camera an angled shot may get.
    static constexpr float verticalBand = 6;

    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;

    void FlyLeg(Vec2 step, float seconds, Ease ease, Action atEnd);
    /// Repeats a leg while it ends within `band` of the camera along `axis`, and then recycles.
    void FlyWithin(Vec2 step, float seconds, Ease ease, Vec2 axis, float band);
    void StopMoves();

    /// The direction of the last angled move, as the ground would bounce it.
    Vec2 dirTemp{0};
    /// It may end by itself once it is on the ground; each kind says how.
    bool canDestroy = false;

private:
    Vec2 AimAt(int sign, float angle);
    Routine Dissolve();

    Ease moveType = Ease::linear;
    float timeDestroy = 2;
    Ref<Sprite> dissolveEffect;
};

}  // namespace korvel
