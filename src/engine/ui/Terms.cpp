/*
 * Translates terms and fills in their parameters. The first lookup reads all term files into one
 * table, and ReadEntry and Merge report content errors as they go. Tr then picks the text for the
 * current language, falls back on the term itself, and replaces the placeholders. Reading the
 * files and translating use the same placeholder search, so the parameters that are compared are
 * those that get replaced.
 */
#include "engine/ui/Terms.h"

#include <set>
#include <utility>

#include "engine/io/JsonValue.h"
#include "engine/io/Prefs.h"

namespace korvel {
namespace {

constexpr std::string_view languageKey = "Language";
constexpr std::string_view opening = "{[";
constexpr std::string_view closing = "]}";

/// Replaces each placeholder by what `fill` gives for its name. Values are not searched again.
template <class Fill>
std::string FillPlaceholders(std::string_view text, const Fill& fill) {
    std::string filled;
    for (;;) {
        const size_t start = text.find(opening);
        // If there is no opening, this search starts past the end and fails too. One check thus
        // covers both cases, and an unclosed placeholder stays in the text as it is.
        const size_t end = text.find(closing, start);
        if (end == std::string_view::npos) return filled.append(text);
        const size_t nameStart = start + opening.size();
        filled.append(text.substr(0, start)).append(fill(text.substr(nameStart, end - nameStart)));
        text.remove_prefix(end + closing.size());
    }
}

// Runs the replacement only to collect the names and drops its result. The names are views into
// `text`, which must outlive them.
std::set<std::string_view> ParametersOf(std::string_view text) {
    std::set<std::string_view> names;
    FillPlaceholders(text, [&](std::string_view name) { return *names.insert(name).first; });
    return names;
}

/// A name such as "AskBuySlot", "P1S1" or "hint.move" stands for a text; any other term is its
/// own English text, and the screens that show it show it exactly as it is written.
bool IsName(std::string_view term) {
    bool dotted = false;
    bool innerCapital = false;
    for (size_t i = 0; i < term.size(); ++i) {
        const char c = term[i];
        if (c == '.') {
            dotted = true;
        } else if (c >= 'A' && c <= 'Z') {
            innerCapital = innerCapital || i > 0;
        } else if (!(c >= 'a' && c <= 'z') && !(c >= '0' && c <= '9')) {
            return false;
        }
    }
    return dotted || innerCapital;
}

Terms::Entry ReadEntry(const JsonValue& member, const Place& place) {
    const std::string& term = member.key;
    Terms::Entry entry{.place = place};
    for (const JsonValue& text : member.children) {
        if (text.kind == JsonValue::Kind::String && (text.key == "en" || text.key == "es")) {
            (text.key == "en" ? entry.english : entry.spanish) = text.text;
        } else {
            ContentError(place, term, "expected texts under \"es\" and \"en\"");
        }
    }
    if (!entry.english.empty() && !IsName(term)) {
        ContentError(place, term, "is its own English text, and takes no \"en\"");
    }
    if (entry.spanish.empty()) {
        ContentError(place, term, "has no Spanish text");
    } else if (ParametersOf(entry.english.empty() ? term : entry.english) !=
               ParametersOf(entry.spanish)) {
        ContentError(place, term, "has other parameters in Spanish than in English");
    }
    return entry;
}

}  // namespace

Terms::Terms()
    : language(EnumFromName<Language>(Prefs::GetString(languageKey)).value_or(Language::English)) {}

void Terms::SetLanguage(Language language) {
    Current().language = language;
    Prefs::SetString(languageKey, NameOf(language));
}

const Terms::Entries& Terms::All() {
    // The flag is set before reading, so the files are read once, even if there are none.
    if (!std::exchange(Current().loaded, true)) {
        for (const std::string& file : Resources::List(".terms"))
            Merge(file, Resources::Read(file).value_or(""));
    }
    return Current().entries;
}

void Terms::Merge(const std::string& file, std::string_view json) {
    // This reason stands when the text parses but is no object; the parser is given the same error
    // to fill in.
    JsonError error{1, "expected an object"};
    const std::optional<JsonValue> terms = ParseJson(json, &error);
    if (!terms || terms->kind != JsonValue::Kind::Object)
        return ContentError({file, error.line}, "terms", error.reason);

    for (const JsonValue& member : terms->children) {
        const Entry entry = ReadEntry(member, {file, member.line});
        // The first entry for a term stays, and emplace returns it for later ones too. The same
        // term in two files is fine as long as both texts agree.
        const Entry& first = Current().entries.emplace(member.key, entry).first->second;
        if (first.english != entry.english || first.spanish != entry.spanish) {
            ContentError(entry.place, member.key,
                         fmt::format("differs from {}:{}", first.place.file, first.place.line));
        }
    }
}

std::string Tr(std::string_view term, const TermParameters& parameters) {
    std::string_view text = term;
    if (const auto found = Terms::All().find(term); found != Terms::All().end()) {
        const bool spanish = Terms::CurrentLanguage() == Language::Spanish;
        const std::string& given = spanish ? found->second.spanish : found->second.english;
        // A term that is its own English text has no English entry, so it is shown as written. A
        // term without Spanish is shown the same way.
        if (!given.empty()) text = given;
    }
    return FillPlaceholders(text, [&](std::string_view name) {
        const auto value = parameters.find(name);
        // A placeholder without a value disappears from the text.
        return value == parameters.end() ? std::string_view() : std::string_view(value->second);
    });
}

}  // namespace korvel
