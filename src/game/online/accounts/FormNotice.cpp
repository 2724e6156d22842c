/*
 * Shows a form's messages in one text, coloured by success or failure, and lets forms check their
 * required fields in the same step.
 */
#include "game/online/accounts/FormNotice.h"

#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "game/online/client/ServerText.h"

namespace korvel {

void FormNotice::Fields(FieldVisitor& field) {
    field("failureColor", failureColor);
    field("successColor", successColor);
}

bool FormNotice::Require(const TextField& field, const std::string& complaint) {
    const bool filled = !field.Value().empty();
    // A filled field leaves the notice untouched, so an older complaint stays until it is cleared
    // or replaced.
    if (!filled) Fail(complaint);
    return filled;
}

void FormNotice::Say(const std::string& words, Color color) {
    Text& text = *node().Get<Text>();
    text.SetText(ServerText(words));
    text.color = color;
}

REGISTER_COMPONENT(FormNotice);

}  // namespace korvel
