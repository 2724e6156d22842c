/*
 * Lets a map pass through the field visitor, which here sees two parallel lists, so that records
 * holding one can be saved and loaded. One method serves both directions: it fills the lists from
 * the map, visits them, and rebuilds the map only when reading. Position ties the lists together,
 * the first key belonging to the first value.
 */
#pragma once

#include <fmt/core.h>

#include <map>
#include <string>
#include <vector>

#include "engine/base/Fields.h"

namespace korvel {

/// A map that a record can hold. It is stored as a list of keys and a list of values.
template <class Key, class Value>
struct SerializableDictionary {
    void Fields(FieldVisitor& field) {
        std::vector<Key> keys;
        std::vector<Value> values;
        for (const auto& [key, value] : entries) {
            keys.push_back(key);
            values.push_back(value);
        }
        field("keys", keys);
        field("values", values);
        if (!field.IsReading()) return;

        // Checked before the map is cleared, so a failed read leaves the old entries in place.
        if (keys.size() != values.size()) {
            return field.Fail(
                fmt::format("there are {} keys and {} values after deserialization. "
                            "Make sure that both key and value types are serializable.",
                            keys.size(), values.size()));
        }
        entries.clear();
        // The first of two equal keys wins: keys a, a with values 1, 2 give a:1.
        for (size_t i = 0; i < keys.size(); ++i) entries.emplace(keys[i], values[i]);
    }

    /// "a:1&b:2"
    std::string ToString() const {
        std::string text;
        for (const auto& [key, value] : entries)
            text += fmt::format("{}{}:{}", text.empty() ? "" : "&", key, value);
        return entries.empty() ? "Empty!" : text;
    }

    std::map<Key, Value> entries;
};

using DictionaryOfStringAndString = SerializableDictionary<std::string, std::string>;

}  // namespace korvel
