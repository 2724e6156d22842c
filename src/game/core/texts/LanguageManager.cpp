/*
 * Looks up translations by key and language, and keeps the chosen language in the preferences. The
 * two are separate: GetLanguage takes its target from the caller and does not read the saved
 * choice.
 */
#include "game/core/texts/LanguageManager.h"

#include "engine/io/Prefs.h"
#include "game/core/services/LongLived.h"
#include "game/core/toolbox/Texts.h"

namespace korvel {
namespace {

constexpr const char* languageKey = "LanguageSellect";

}  // namespace

REGISTER_COMPONENT(LanguageManager);

void LanguageInfo::Fields(FieldVisitor& field) {
    field("type", type);
    field("value", value);
}

void LanguageInfos::Fields(FieldVisitor& field) {
    field("key", key);
    field("languages", languages);
}

void LanguageManager::OnCreate() {
    BecomeLongLived(Ins, *this);
}

// The first entry with the key decides. An unknown key and a missing translation both give
// nothing, while an empty translation comes back as an empty string.
std::optional<std::string> LanguageManager::GetLanguage(std::string_view key,
                                                        LanguageType target) const {
    const auto entry = std::ranges::find_if(entries, [&](const LanguageInfos& candidate) {
        return MyUtils::EqualsIgnoringCase(candidate.key, key);
    });
    if (entry == entries.end()) return std::nullopt;
    const auto text = std::ranges::find(entry->languages, target, &LanguageInfo::type);
    return text == entry->languages.end() ? std::nullopt : std::optional(text->value);
}

// The enumerator's number is what is stored, so renumbering LanguageType would change what saved
// choices mean.
LanguageType LanguageManager::LanguageSellect() {
    return static_cast<LanguageType>(Prefs::GetInt(languageKey));
}

void LanguageManager::SetLanguageSellect(LanguageType language) {
    Prefs::SetInt(languageKey, static_cast<int>(language));
}

}  // namespace korvel
