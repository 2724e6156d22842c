// The preferences file as the game reads it at its start.

#include "engine/io/Prefs.h"
#include "engine/io/DataFolder.h"
#include "tests/fuzz/FuzzSetup.h"

using namespace korvel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::SetUp();
    DataFolder::Write("prefs.json", fuzz::TextOf(data, size));
    {
        Prefs prefs;
        Prefs::GetInt("a", 0);
        Prefs::GetFloat("b", 0);
        Prefs::GetString("c", "");
        Prefs::SetInt("d", 1);
    }
    {
        // What it wrote must read back.
        Prefs again;
        if (Prefs::GetInt("d", 0) != 1) __builtin_trap();
    }
    fuzz::EmptyDataFolder();
    return 0;
}
