// A reward code, as a mail, a server's message or the remote list of gift codes brings it: read,
// shown as the result screen shows it, and paid into the player's wallet and bag.

#include "engine/io/Json.h"
#include "game/menu/CanvasMenu.h"
#include "game/online/rewards/GiftCodeInfor.h"
#include "game/online/rewards/GiftControl.h"
#include "game/online/rewards/ResultGiftCode.h"
#include "playtest/Playtest.h"
#include "tests/fuzz/FuzzSetup.h"

using namespace korvel;

namespace {

void Pays(const GiftCodeInfor& code) {
    CanvasMenu::Screen<ResultGiftCode>().Init(GiftControl::GetGift(code));
    GiftControl::SaveGift(code);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Playtest& game = fuzz::Game();
    // Paid codes pile up in the saves, so every so often, and after a code that filled the bag,
    // the player starts again.
    static int runs = 0;
    if (runs++ % 100 == 0 || fuzz::GameFile("DataItem.json").value_or("").size() > 100'000) {
        fuzz::ForgetSaves();
        game.Relaunch();
        fuzz::Try(game, {"menu", "wait 0.5"});
    }
    const std::string_view text = fuzz::TextOf(data, size);
    if (const auto code = FromJson<GiftCodeInfor>(text)) Pays(*code);
    if (const auto list = FromJson<GiftCodeInfors>(text)) {
        for (const GiftCodeInfor& code : list->GiftCodes) Pays(code);
    }
    // An entry on its own, its type and value split at the first zero byte.
    const size_t split = text.find('\0');
    if (split != text.npos) {
        Pays({.Values = {{.Type = std::string(text.substr(0, split)),
                          .Value = std::string(text.substr(split + 1))}}});
    }
    game.Step();
    game.Step();
    // No code may leave a negative balance or a broken bag.
    CheckSaves();
    return 0;
}
