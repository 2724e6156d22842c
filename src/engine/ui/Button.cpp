/*
 * Turns a tap into the `clicked` signal and then the calls that the tree wired up, which a hook
 * may receive instead.
 */
#include "engine/ui/Button.h"

#include "engine/ui/Pointer.h"

namespace korvel {

REGISTER_COMPONENT(Button);

void Button::Fields(FieldVisitor& field) {
    Control::Fields(field);
    field("onClick", onClick);
    field("immediate", immediate);
}

void Button::Click() {
    clicked.Emit();
    // With no calls wired up, the hook isn't told either.
    if (onClick.IsEmpty()) return;
    const Pointer::ClickHook& hook = Pointer::Current().clickHook;
    if (hook && !immediate) {
        hook(*this, onClick);
    } else {
        onClick();
    }
}

}  // namespace korvel
