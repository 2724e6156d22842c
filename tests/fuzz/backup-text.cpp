// A downloaded backup: Base64 of a length and a gzip member, which holds the progress as JSON. The
// game restores it over the player's progress and reopens the menu on it; a backup with anything
// wrong in it changes nothing.

#include "game/core/Config.h"
#include "game/menu/CanvasMenu.h"
#include "game/online/backup/BackupDataInfo.h"
#include "game/online/backup/StringCompressor.h"
#include "playtest/Playtest.h"
#include "tests/fuzz/FuzzSetup.h"

using namespace korvel;

namespace {

constexpr const char* saves[] = {"DataCoin.json", "DataMap.json", "DataItem.json",
                                 "DataHero1.json"};

std::vector<std::optional<std::string>> Saves() {
    std::vector<std::optional<std::string>> held;
    for (const char* file : saves) held.push_back(fuzz::GameFile(file));
    return held;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Playtest& game = fuzz::Game();
    static const bool onMap = [&game] {
        fuzz::Try(game, {"menu", "wait 0.3"});
        return true;
    }();
    (void)onMap;
    if (size == 0) return 0;
    // An odd first byte packs the rest, so that the JSON inside is reached as often as the wrapper.
    const std::string_view rest = fuzz::TextOf(data + 1, size - 1);
    const std::string text =
        data[0] & 1 ? StringCompressor::CompressString(rest) : std::string(rest);
    if (data[0] & 1 && StringCompressor::DecompressString(text) != rest) __builtin_trap();

    const auto before = Saves();
    if (!BackupDataInfo::Restore(text)) {
        if (Saves() != before) __builtin_trap();
        return 0;
    }
    CanvasMenu::LoadScene(Config::SCENE_MENU);
    fuzz::Try(game, {"wait 1", "tap Doors/BtnEquipment", "wait 0.3", "key back", "tap Doors/BtnPet",
                     "wait 0.3"});
    // The next input starts from the same progress.
    fuzz::ForgetSaves();
    game.Relaunch();
    fuzz::Try(game, {"menu", "wait 0.3"});
    return 0;
}
