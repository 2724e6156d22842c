/*
 * Translates words that are a known term and escapes markup in others.
 */
#include "game/online/client/ServerText.h"

#include "engine/ui/Text.h"

namespace korvel {

std::string ServerText(const std::string& words) {
    return Terms::Has(words) ? Tr(words) : EscapeMarkup(words);
}

}  // namespace korvel
