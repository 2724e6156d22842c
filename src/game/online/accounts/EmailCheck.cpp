/*
 * Tests the shape of an address by its quotes and angle brackets, not by its @ sign or domain.
 */
#include "game/online/accounts/EmailCheck.h"

namespace korvel::ExtendtionServer {

bool IsValidEmail(std::string_view text) {
    constexpr size_t none = std::string_view::npos;
    if (text.empty()) return false;
    if (text.starts_with('"')) {
        const size_t closingQuote = text.find('"', 1);
        if (closingQuote == none) return false;
        // Brackets inside the quoted part no longer count: `"a<b" c` is cut to ` c` and passes.
        text.remove_prefix(closingQuote + 1);
    }
    const size_t bracket = text.find('<');
    return bracket == none || text.find('>', bracket) != none;
}

}  // namespace korvel::ExtendtionServer
