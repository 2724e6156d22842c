#pragma once

#include "engine/ui/pointer/Control.h"

namespace korvel {

/// Holds a named button of `Input` for as long as a finger is on it. The finger may drift off; it
/// lets go when it lifts or slides onto another pad button. While it is not interactable, the
/// keys that stand in for it are dead too.
class PadButton : public Control {
public:
    void Fields(FieldVisitor& field) override;
    void Arrange() override;

    /// Lets go until it is pressed anew.
    void Reset();

    std::string button;

private:
    void OnDisable() override { Reset(); }
    void OnDestroy() override;
    void OnPress(const Touch& touch) override;
    void OnRelease(const Touch& touch, bool tap) override;
    bool TakesSlides() const override { return true; }
    ControlState CurrentState() const override;

    void Hold(bool held);

    bool holding = false;
};

}  // namespace korvel
