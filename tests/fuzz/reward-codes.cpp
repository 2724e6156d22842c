// A reward code, as a mail, a server's message or the remote list of gift codes brings it, and
// what each of its entries pays.

#include "engine/io/Json.h"
#include "game/online/rewards/Gift.h"
#include "game/online/rewards/GiftCodeInfor.h"
#include "tests/fuzz/FuzzSetup.h"

using namespace korvel;

namespace {

void Pays(const GiftCodeInfor& code) {
    for (const GiftCodeType& entry : code.Values) Gift::Parse(entry);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::SetUp();
    const std::string_view text = fuzz::TextOf(data, size);
    if (const auto code = FromJson<GiftCodeInfor>(text)) Pays(*code);
    if (const auto list = FromJson<GiftCodeInfors>(text)) {
        for (const GiftCodeInfor& code : list->GiftCodes) Pays(code);
    }
    // An entry on its own, its type and value split at the first zero byte.
    const size_t split = text.find('\0');
    if (split != text.npos) {
        Gift::Parse({.Type = std::string(text.substr(0, split)),
                     .Value = std::string(text.substr(split + 1))});
    }
    return 0;
}
