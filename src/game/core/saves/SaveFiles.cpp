/*
 * Moves whole JSON texts between the shipped assets, the data folder and a parser, enciphered or
 * plain. Loading a save deciphers and parses it inside the data folder's own read, while loading a
 * shipped file also refreshes the copy in the data folder. Saving enciphers first and writes last.
 * The password `plainText` bypasses the cipher both ways.
 */
#include "game/core/saves/SaveFiles.h"

#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"
#include "engine/io/Settings.h"
#include "game/core/saves/AES.h"

namespace korvel::MyUtils {
namespace {

struct LevelSettings {
    void Fields(FieldVisitor& field) { field("levelPassword", levelPassword); }

    std::string levelPassword{plainText};
};

// Takes the name with or without its ending: "Level1" and "Level1.json" both give
// "Data/Level1.json".
std::string ShippedFileOf(std::string_view nameFile) {
    constexpr std::string_view ending = ".json";
    std::string name(nameFile);
    for (size_t at = name.find(ending); at != name.npos; at = name.find(ending, at))
        name.erase(at, ending.size());
    return fmt::format("Data/{}{}", name, ending);
}

std::optional<std::string> Deciphered(const std::string& stored, std::string_view pass) {
    return pass == plainText ? stored : AES::Decrypt(stored, pass);
}

}  // namespace

std::string LevelPassword() {
    return ReadSettings<LevelSettings>().levelPassword;
}

std::optional<std::string> GetJsonResouse(std::string_view nameFile, std::string_view pass) {
    const std::string file = ShippedFileOf(nameFile);
    const std::optional<std::string> shipped = Resources::Read(file);
    if (!shipped) {
        Log::Error("There is no assets/{}", file);
        return std::nullopt;
    }
    // A level is read at every start of a battle, which should not wait for the disk for nothing.
    if (ReadFile(DataFolder::PathOf(nameFile)) != shipped) DataFolder::Write(nameFile, *shipped);

    // Deciphered only after the copy is made, so the data folder holds the file in the form in
    // which it shipped.
    std::optional<std::string> json = Deciphered(*shipped, pass);
    if (!json) Log::Error("Cannot decipher assets/{}", file);
    return json;
}

void DeletFile(std::string_view nameFile) {
    DataFolder::Remove(nameFile);
}

bool text::LoadSaved(std::string_view nameFile, std::string_view pass, const Parser& parse) {
    // The answer tells the data folder whether the content is usable. A wrong password counts as
    // damage too, since the nonsense it yields does not parse.
    return DataFolder::Read(nameFile, [&](const std::string& stored) {
        const std::optional<std::string> json = Deciphered(stored, pass);
        return json && parse(*json);
    });
}

void text::LoadShipped(std::string_view nameFile, std::string_view pass, const Parser& parse) {
    const std::optional<std::string> json = GetJsonResouse(nameFile, pass);
    // A failed parse is only logged. With `Into` as the parser, the record then keeps the values
    // it had, since it is assigned after a successful parse.
    if (json && !parse(*json)) Log::Error("Cannot read assets/{}", ShippedFileOf(nameFile));
}

bool text::Save(std::string_view nameFile, std::string_view pass, const std::string& json) {
    const std::optional<std::string> stored = pass == plainText ? json : AES::Encrypt(json, pass);
    if (!stored) Log::Warning("Cannot encipher {}, so it is not saved", nameFile);
    // Without a stored form nothing is written, so a failed encipherment leaves the old file in
    // place.
    return stored && DataFolder::Write(nameFile, *stored);
}

}  // namespace korvel::MyUtils
