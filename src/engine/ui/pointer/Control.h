#pragma once

#include "engine/ui/Widget.h"
#include "engine/ui/pointer/PointerTarget.h"

namespace korvel {

/// A target that shows its state by shading the images and texts on and below its node. It never
/// moves or scales anything, so the node is free to be tweened.
class Control : public PointerTarget {
public:
    void Fields(FieldVisitor& field) override;
    bool TakesTaps() const override { return true; }

    bool IsPressed() const { return fingers > 0; }

    /// Off for a control that should not show, such as a whole screen that closes on a tap.
    bool shades = true;

protected:
    void LateUpdate() override;
    void OnDisable() override { fingers = 0; }
    void OnPress(const Touch& touch) override;
    void OnRelease(const Touch& touch, bool tap) override;

    virtual void OnTap(const Touch& /*touch*/) {}
    virtual Look CurrentLook() const;

private:
    int fingers = 0;
    Look shown = Look::Normal;
};

}  // namespace korvel
