// The preferences file as the game reads it at its start, or its previous copy when the file itself
// is damaged; then the title and whatever the values lead a player to from there.

#include "engine/io/Prefs.h"
#include "playtest/Playtest.h"
#include "tests/fuzz/FuzzSetup.h"

using namespace korvel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Playtest& game = fuzz::Game();
    if (size == 0) return 0;
    const std::string_view bytes = fuzz::TextOf(data + 1, size - 1);
    fuzz::ForgetSaves();
    if (data[0] & 1) {
        fuzz::PutGameFile("prefs.json.bak", bytes);
        fuzz::PutGameFile("prefs.json", "{");
    } else {
        fuzz::PutGameFile("prefs.json", bytes);
    }
    game.Relaunch();
    fuzz::Try(game, {"wait 1", "tap Play", "wait 2", "tap Page/Level1", "wait 0.5"});
    // What the game writes over such a file must read back at the next start.
    Prefs::SetInt("fuzzed", 1);
    game.Relaunch();
    if (Prefs::GetInt("fuzzed") != 1) __builtin_trap();
    game.Finish();
    return 0;
}
