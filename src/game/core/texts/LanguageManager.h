#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace korvel {

NAMED_ENUM(LanguageType, Unknown, English, Korean, Russian, Portuguese, Spanish);

struct LanguageInfo {
    void Fields(FieldVisitor& field);

    LanguageType type = LanguageType::Unknown;
    std::string value;
};

struct LanguageInfos {
    void Fields(FieldVisitor& field);

    std::string key;
    std::vector<LanguageInfo> languages;
};

/// A small table of translations, given in its tree. The screens' texts use `Terms` instead.
class LanguageManager : public Component {
public:
    static inline Ref<LanguageManager> Ins;

    void Fields(FieldVisitor& field) override { field("entries", entries); }

    /// The key's case does not matter.
    std::optional<std::string> GetLanguage(std::string_view key, LanguageType target) const;

    static LanguageType LanguageSellect();
    static void SetLanguageSellect(LanguageType language);

private:
    void OnCreate() override;

    std::vector<LanguageInfos> entries;
};

}  // namespace korvel
