#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace korvel {

/// The names of an enumeration's values, read from the text of its declaration.
class EnumNames {
public:
    struct Entry {
        std::string_view name;
        int value;
    };

    explicit EnumNames(std::string_view declaration);

    /// Empty for a value that has no name.
    std::string_view NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view name) const;
    const std::vector<Entry>& Entries() const { return entries; }

private:
    std::vector<Entry> entries;
};

/// Declares an `enum class` whose values content can give by name. Use it at namespace scope:
///     NAMED_ENUM(EnemyType, enemy1 = 1, enemy2, boss1 = 1000);
#define NAMED_ENUM(Type, ...)                                 \
    enum class Type { __VA_ARGS__ };                          \
    inline const ::korvel::EnumNames& NamesOf(Type) {         \
        static const ::korvel::EnumNames names(#__VA_ARGS__); \
        return names;                                         \
    }                                                         \
    static_assert(true)

template <class T>
concept NamedEnum = requires(T value) {
    NamesOf(value);
};

template <NamedEnum T>
std::string_view NameOf(T value) {
    return NamesOf(value).NameOf(static_cast<int>(value));
}

template <NamedEnum T>
std::optional<T> EnumFromName(std::string_view name) {
    const std::optional<int> value = NamesOf(T{}).ValueOf(name);
    return value ? std::optional(static_cast<T>(*value)) : std::nullopt;
}

}  // namespace korvel
