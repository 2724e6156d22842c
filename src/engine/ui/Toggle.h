#pragma once

#include "engine/ui/Button.h"

namespace korvel {

class Text;

/// A button that is on or off: a tick box, a switch or a tab.
class Toggle : public Button {
public:
    void Fields(FieldVisitor& field) override;
    void Click() override;

    bool IsOn() const { return isOn; }
    /// Tells nobody.
    void SetOn(bool on);

    /// The player changed it.
    Signal<bool> changed;

private:
    void OnCreate() override { ShowState(); }
    void ShowState();

    bool isOn = false;
    /// Turns its radio siblings off when it goes on, and a tap never turns it off.
    bool radio = false;
    Ref<Node> whenOn;
    Ref<Node> whenOff;
    /// Takes one of the two colours.
    Ref<Text> label;
    Color onColor;
    Color offColor;
};

}  // namespace korvel
