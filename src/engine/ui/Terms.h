#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/NamedEnum.h"
#include "engine/base/Service.h"
#include "engine/io/Resources.h"

namespace korvel {

NAMED_ENUM(Language, English, Spanish);

/// What stands for each "{[NAME]}" of a term, by name.
using TermParameters = std::map<std::string, std::string, std::less<>>;

/// The visible texts in every language, merged from all `.terms` files.
class Terms : public Service<Terms> {
public:
    struct Entry {
        /// Empty where the term is its own English text.
        std::string english;
        std::string spanish;
        /// Where it is first given.
        Place place;
    };

    using Entries = std::map<std::string, Entry, std::less<>>;

    Terms();

    static Language CurrentLanguage() { return Current().language; }
    /// Is remembered for the next run. Every `Text` that shows a term follows at once.
    static void SetLanguage(Language language);

    static bool Has(std::string_view term) { return All().contains(term); }
    static const Entries& All();
    /// Adds what a `.terms` file holds. A term given twice must be given alike.
    static void Merge(const std::string& file, std::string_view json);

private:
    Entries entries;
    bool loaded = false;
    Language language = Language::English;
};

/// A term in the current language. An unknown one shows as itself, a missing parameter as nothing.
///     Tr("Stage {[N]}", {{"N", "3"}})
std::string Tr(std::string_view term, const TermParameters& parameters = {});

}  // namespace korvel
