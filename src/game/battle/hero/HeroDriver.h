#pragma once

#include "engine/scene/Component.h"

namespace korvel {

class PlayerControl;

/// Decides what the hero on its node does. A hero has exactly one, and its template brings the
/// player's; see `PlayerControl::ReplaceDriver`.
class HeroDriver : public Component {
public:
    /// Sets the hero up for the role that this driver plays.
    virtual void Init() {}
    /// Once a frame while the hero is under control, just before its walking step.
    virtual void Drive() = 0;

protected:
    static constexpr float runningPace = 1.2f;

    PlayerControl& Hero() const;

    // These face one way and walk there at `pace` times the hero's speed; at 0 they only turn.
    void RunToPlayer(float pace);
    void RunFarPlayer(float pace);
    void RunTowards(bool left, float pace);

    /// Along x; positive when the target is to the right.
    float OffsetToTarget() const;

    LifeRef<Node> target;
};

}  // namespace korvel
