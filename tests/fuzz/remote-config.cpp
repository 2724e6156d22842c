// The values that the publisher sets from afar: the ads' settings, the list of other games and
// the list of gift codes.

#include "engine/io/Json.h"
#include "game/core/publisher/ApiInfor.h"
#include "game/core/toolbox/Texts.h"
#include "game/online/publisher/MoregameInfor.h"
#include "game/online/rewards/GiftCodeInfor.h"
#include "tests/fuzz/FuzzSetup.h"

using namespace korvel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::SetUp();
    const std::string_view text = fuzz::TextOf(data, size);
    FromJson<ApiInfor>(text);
    FromJson<MoregameInfors>(text);
    FromJson<GiftCodeInfors>(text);
    Extension::ConvertStringToInt(text);
    return 0;
}
