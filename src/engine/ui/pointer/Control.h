#pragma once

#include "engine/ui/Widget.h"
#include "engine/ui/pointer/PointerTarget.h"

namespace korvel {

/// A target that shows its state by shading the images and texts on and below its node. It never
/// moves or scales anything, so the node is free to be tweened.
class Control : public PointerTarget, public Arranger {
public:
    void Fields(FieldVisitor& field) override;
    void Arrange() override;
    bool TakesTaps() const override { return true; }

    bool IsPressed() const { return !fingers.empty(); }

    /// Off for a control that should not show, such as a whole screen that closes on a tap.
    bool shades = true;

protected:
    void OnEnable() override { KeepArranged(*this); }
    void OnDisable() override { fingers.clear(); }
    void OnPress(const Touch& touch) override;
    void OnRelease(const Touch& touch, bool tap) override;

    virtual void OnTap(const Touch& /*touch*/) {}
    virtual ControlState CurrentState() const;

private:
    std::vector<int> fingers;
    ControlState shown = ControlState::Normal;
};

}  // namespace korvel
