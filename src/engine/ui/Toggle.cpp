/*
 * Keeps an on or off state and shows it through two nodes and a label's colour. `Click` flips it
 * and emits `changed`, while `SetOn` stays silent, also for the siblings that it turns off.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Text.h"

namespace korvel {

REGISTER_COMPONENT(Toggle);

void Toggle::Fields(FieldVisitor& field) {
    Button::Fields(field);
    field("isOn", isOn);
    field("radio", radio);
    field("whenOn", whenOn);
    field("whenOff", whenOff);
    field("label", label);
    field("onColor", onColor);
    field("offColor", offColor);
}

void Toggle::Click() {
    // A radio that is on stays on without a signal, but the button's own click still follows.
    if (!radio || !isOn) {
        SetOn(!isOn);
        changed.Emit(isOn);
    }
    Button::Click();
}

void Toggle::SetOn(bool on) {
    isOn = on;
    ShowState();
    // Turning off ends here, so the calls for the siblings below go no deeper.
    if (!on || !radio || !node().Parent()) return;
    for (const Node* sibling : node().Parent()->Children()) {
        Toggle* other = sibling->Get<Toggle>();
        if (other && other != this && other->radio) other->SetOn(false);
    }
}

void Toggle::ShowState() {
    if (whenOn) whenOn->SetActive(isOn);
    if (whenOff) whenOff->SetActive(!isOn);
    if (label) label->color = isOn ? onColor : offColor;
}

}  // namespace korvel
