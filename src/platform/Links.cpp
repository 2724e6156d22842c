/*
 * Lets only web addresses through to the platform's Launch and logs the others.
 */
#include "platform/Links.h"

#include <algorithm>

namespace korvel {

bool IsWebAddress(std::string_view address) {
    // As a signed char, a UTF-8 byte above 0x7f would be negative and count as a blank.
    const auto isUnfit = [](unsigned char letter) { return letter <= ' ' || letter == 0x7f; };
    return (address.starts_with("http://") || address.starts_with("https://")) &&
           std::ranges::none_of(address, isUnfit);
}

void Links::Open(const std::string& address) {
    if (IsWebAddress(address)) {
        Current().Launch(address);
    } else {
        Log::Warning("Not a web address: \"{}\"", address);
    }
}

}  // namespace korvel
