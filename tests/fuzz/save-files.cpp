// A save file as the game reads it back, and as its previous copy, and enciphered text as a level
// file may hold it. What cannot be read must be set aside and the shipped record used.

#include "engine/io/DataFolder.h"
#include "game/core/heroes/HeroInfo2.h"
#include "game/core/items/DataItem2.h"
#include "game/core/progress/DataCoin.h"
#include "game/core/progress/DataListMap.h"
#include "game/core/saves/AES.h"
#include "game/core/saves/SaveFiles.h"
#include "game/online/mail/MailDataInfos.h"
#include "tests/fuzz/FuzzSetup.h"

using namespace korvel;

namespace {

template <class T>
void Load(std::string_view file, std::string_view bytes) {
    DataFolder::Write(file, bytes);
    MyUtils::LoadGameData<T>(file);
    DataFolder::Write(std::string(file) + ".bak", bytes);
    DataFolder::Write(file, "");
    MyUtils::LoadGameData<T>(file);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::SetUp();
    const std::string_view bytes = fuzz::TextOf(data, size);
    // The first byte says which file.
    const uint8_t choice = size > 0 ? data[0] : 0;
    const std::string_view rest = size > 0 ? bytes.substr(1) : bytes;
    switch (choice % 5) {
        case 0: Load<DataCoin>("DataCoin.json", rest); break;
        case 1: Load<DataListMap>("DataMap.json", rest); break;
        case 2: Load<DataItem2>("DataItem.json", rest); break;
        case 3: Load<HeroInfo2>("DataHero1.json", rest); break;
        case 4: Load<MailDataInfos>("DataMail.json", rest); break;
    }
    AES::Decrypt(rest, "a password");
    fuzz::EmptyDataFolder();
    return 0;
}
