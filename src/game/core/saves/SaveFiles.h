#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/io/Json.h"

/// Whole records as JSON files in the data folder. Nothing is cached: load, change, save.
namespace korvel::MyUtils {

/// The password that means plain text. Any other means that the file is enciphered with it.
inline constexpr std::string_view plainText = "pass";

/// The setting `levelPassword`, which the level files are read with. They ship plain.
std::string LevelPassword();

/// The JSON of the file as it ships in "Data/", which also replaces the data folder's copy.
/// Nothing, and an error, when none ships or it cannot be deciphered.
std::optional<std::string> GetJsonResouse(std::string_view nameFile,
                                          std::string_view pass = plainText);

void DeletFile(std::string_view nameFile);

namespace text {

/// Says whether the JSON made sense.
using Parser = std::function<bool(std::string_view json)>;

bool LoadSaved(std::string_view nameFile, std::string_view pass, const Parser& parse);
void LoadShipped(std::string_view nameFile, std::string_view pass, const Parser& parse);
bool Save(std::string_view nameFile, std::string_view pass, const std::string& json);

template <class T>
Parser Into(T& record) {
    return [&record](std::string_view json) {
        std::optional<T> parsed = FromJson<T>(json);
        if (parsed) record = std::move(*parsed);
        return parsed.has_value();
    };
}

}  // namespace text

/// The record as it ships, whatever the data folder holds. Levels are read so.
template <class T>
T LoadGameDataResource(std::string_view nameFile, std::string_view pass = plainText) {
    T record{};
    text::LoadShipped(nameFile, pass, text::Into(record));
    return record;
}

/// A missing file starts as the shipped one. A damaged one is set aside, and the previous save or
/// else the shipped file takes its place.
template <class T>
T LoadGameData(std::string_view nameFile, std::string_view pass = plainText) {
    T record{};
    if (text::LoadSaved(nameFile, pass, text::Into(record))) return record;
    return LoadGameDataResource<T>(nameFile, pass);
}

/// False, with a line in the log, when it could not be saved; the old file is then still whole.
template <class T>
bool SaveData(std::string_view nameFile, const T& record, std::string_view pass = plainText) {
    return text::Save(nameFile, pass, ToJson(record));
}

}  // namespace korvel::MyUtils
