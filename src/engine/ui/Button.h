#pragma once

#include "engine/scene/SceneCall.h"
#include "engine/ui/pointer/Control.h"

namespace korvel {

/// Clicks when a finger that came down on it lifts there.
class Button : public Control {
public:
    void Fields(FieldVisitor& field) override;

    /// Does what a tap does.
    virtual void Click();

    /// Told at once, before `onClick`.
    Signal<> clicked;
    /// Goes through `Pointer::clickHook`, unless the button is `immediate`.
    SceneCall onClick;
    bool immediate = false;

private:
    void OnTap(const Touch& /*touch*/) override { Click(); }
};

}  // namespace korvel
