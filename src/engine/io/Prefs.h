#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/base/Service.h"

namespace korvel {

/// Small values kept by name from one run to the next. They reach the disk at the end of the frame
/// in which they change, and at quit. A key that is absent, or holds another type, reads as the
/// fallback.
class Prefs : public Service<Prefs> {
public:
    Prefs();
    ~Prefs();

    static int GetInt(std::string_view key, int fallback = 0);
    static void SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float fallback = 0);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string_view fallback = "");
    static void SetString(std::string_view key, std::string_view value);

    static bool Has(std::string_view key);
    static void Delete(std::string_view key);
    static void DeleteAll();

    void Flush();

private:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    template <class T>
    T Get(std::string_view key, T fallback) const;
    void Set(std::string_view key, Value value);
    bool Parse(const std::string& text);

    Values values;
    bool changed = false;
    /// After a failed save the next try waits for another change, or for the end.
    bool unsaved = false;
};

}  // namespace korvel
