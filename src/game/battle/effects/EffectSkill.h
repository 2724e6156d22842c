#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace korvel {

class AnimatedFigure;

/// A pooled effect that plays a clip of the first figure on or below its node, and whose hit box
/// follows that clip's events. With `autoKill` it goes back to the pool when the clip is over, or
/// after `timeLoop` if it loops.
class EffectSkill : public Component {
public:
    void Fields(FieldVisitor& field) override;

    void Play();
    /// Takes over the caster's facing first.
    virtual void Play(const Node& caster);
    /// Plays the opening clip, which leads into the main one if the effect has `autoKill`.
    void SpawnStart();
    /// The length of the main clip.
    float GetDuration() const;
    /// Stops it and gives it its hit box back; only with `autoKill` does it go to the pool.
    void Recycle();

    /// Slides in steps of `offsetX` until it is out of sight.
    void Move(float offsetX);
    /// Slides one step, and ends.
    void Move(float offsetX, Action callback);
    // With `canMove`, these send it the way that an enemy or a hero faces.
    void MovementEnemy(const Node& enemy);
    void Movement(const Node& player, Action callback);

protected:
    void OnDisable() override;
    virtual void State_Event(const std::string& event);

    std::string eventEnd;

private:
    void OnCreate() override;
    void OnEnable() override;

    void State_Complete(const std::string& clip);
    Routine Burst();
    void Slide(float offsetX, float seconds, Action atEnd);
    void MoveAndBack(Action callback, float sign);

    std::string nameAni;
    std::string aniStart;
    bool autoKill = false;
    bool isLoop = false;
    float timeLoop = 2;

    /// Switches the node's own collider on, which `disableBoxInStart` switches off between uses.
    std::string eventCall;
    bool disableBoxInStart = false;
    /// The collider that `eventEnd` switches off.
    Ref<Collider> box;

    /// `timeDelayCallback` after this event, the effect gives way to `effectBoomb`.
    std::string eventBoomb;
    float timeDelayCallback = 0;
    Template effectBoomb;

    bool canMove = false;
    float timeMove = 0.5f;
    /// It goes out by `distanceX` and comes back, instead of going on.
    bool canMoveBack = false;
    float distanceX = 5;
    float timeMoveBack = 0.4f;

    Ref<AnimatedFigure> ani;
    Ref<Collider> col;
};

}  // namespace korvel
