#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Fields.h"

namespace korvel {

// For tables that are not written in the shape of their records, or whose rows must agree with each
// other. Faults are reported as content errors, with the line that is being read.

/// Reads the shipped table "<name>.json", whose fields `read` asks for.
void ReadTable(const std::string& name, const std::function<void(FieldVisitor&)>& read);

/// Calls `readRow` inside each record of a list, which must have `length` of them if that is given.
void ReadRows(FieldVisitor& field, std::string_view name, std::optional<size_t> length,
              const std::function<void(size_t index)>& readRow);

/// Unless `holds`, reports the named field of the current record as wrong.
void Require(FieldVisitor& field, std::string_view name, bool holds, std::string_view reason);

void RequireLength(FieldVisitor& field, std::string_view name, size_t found, size_t expected);

/// Reads a list that must be there and have this length.
template <class T>
void ReadList(FieldVisitor& field, std::string_view name, std::vector<T>& list, size_t length) {
    field(name, list);
    RequireLength(field, name, list.size(), length);
}

/// Reads a number that must be there and be above 0.
template <class T>
void ReadPositive(FieldVisitor& field, std::string_view name, T& number) {
    field(name, number);
    Require(field, name, number > 0, "must be above 0");
}

}  // namespace korvel
