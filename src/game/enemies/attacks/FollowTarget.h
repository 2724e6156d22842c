#pragma once

#include "engine/scene/Template.h"
#include "game/core/services/OverridableBehaviour1.h"

namespace korvel {

class AnimatedFigure;
class BaseCharacterController;

/// A spirit that drifts after its target, strikes once it is above it, and rises away.
class FollowTarget : public OverridableBehaviour1 {
public:
    void Fields(FieldVisitor& field) override;

    /// Its strike hurts for `summoner`.
    void SetTarget(Node& newTarget, BaseCharacterController& summoner);
    void UpdateMe1() override;

private:
    void OnCreate() override;
    void OnEnable() override { Register(); }
    void OnDisable() override { UnRegister(); }

    void OnClipEnd(const std::string& clip);
    Routine Strike();

    Ref<AnimatedFigure> ani;
    std::string aniApear;
    std::string aniIdle;
    std::string aniAtk;

    /// Where it makes for, from the target, and what share of the way it covers in a second.
    float width = 3;
    float height = 5;
    float widthDamping = 2;
    float heightDamping = 2;
    // It keeps to `posX`, or failing that to `posY`.
    bool notFollowX = false;
    bool notFollowY = false;
    float posX = 0;
    float posY = 4;

    /// Without this it never strikes.
    bool isUsingEffect = false;
    Template effectPrefab;
    /// The height at which the strike appears.
    float posEffect = 0;

    Ref<Node> target;
    Ref<BaseCharacterController> characterController;
    bool isReady = false;
};

}  // namespace korvel
