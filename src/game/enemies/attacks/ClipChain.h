#pragma once

#include <initializer_list>
#include <string>

#include "engine/scene/Component.h"

namespace korvel {

class AnimatedFigure;

/// An attack object that plays some clips one after the other, and then goes back to the pool.
class ClipChain : public Component {
public:
    void Fields(FieldVisitor& field) override;

protected:
    /// The clips must differ.
    void PlayInTurn(std::initializer_list<std::string> clips, float mixSeconds = 0);
    /// Gives the whole object that this is part of back to the pool.
    virtual void OnChainEnd();

    Ref<AnimatedFigure> ani;

private:
    void OnCreate() override;

    std::string lastClip;
};

}  // namespace korvel
