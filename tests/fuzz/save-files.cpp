// A save file as the game reads it back at its start, or its previous copy when the file itself is
// damaged, and enciphered text as a level file may hold it. What cannot be read must be set aside
// and the shipped record used; what can is played on, over the map and the screens that show it.

#include "game/core/saves/AES.h"
#include "playtest/Playtest.h"
#include "tests/fuzz/FuzzSetup.h"

using namespace korvel;

namespace {

constexpr const char* files[] = {
    "DataCoin.json",  "DataMap.json",   "DataItem.json",  "DataHero1.json", "DataHero2.json",
    "DataHero3.json", "DataHero4.json", "DataHero5.json", "DataMail.json",  "DataHighHistory.json"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Playtest& game = fuzz::Game();
    if (size == 0) return 0;
    // The first byte says which file, and whether the bytes are its previous copy.
    const std::string file = files[(data[0] & 0x7f) % std::size(files)];
    const std::string_view bytes = fuzz::TextOf(data + 1, size - 1);
    fuzz::ForgetSaves();
    if (data[0] & 0x80) {
        fuzz::PutGameFile(file + ".bak", bytes);
        fuzz::PutGameFile(file, "{");
    } else {
        fuzz::PutGameFile(file, bytes);
    }
    game.Relaunch();
    fuzz::Try(game, {"menu", "tap Doors/BtnEquipment", "wait 0.3", "key back", "tap Doors/BtnMail",
                     "wait 0.3", "key back", "tap Page/Level1", "wait 0.3"});
    AES::Decrypt(bytes, "a password");
    game.Finish();
    return 0;
}
