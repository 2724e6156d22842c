/*
 * Walks tables through a FieldVisitor, pairing each successful enter or begin with its leave or
 * end, and reports what breaks a table's rules at the field concerned.
 */
#include "engine/io/Table.h"

#include <fmt/core.h>

#include "engine/io/Json.h"

namespace korvel {

namespace {

void InRecord(FieldVisitor& field, const std::function<void()>& read) {
    if (!field.BeginRecord()) return;
    read();
    field.EndRecord();
}

}  // namespace

void ReadTable(const std::string& name, const std::function<void(FieldVisitor&)>& read) {
    detail::ReadTable(name, [&](FieldVisitor& field) { InRecord(field, [&] { read(field); }); });
}

void ReadRows(FieldVisitor& field, std::string_view name, std::optional<size_t> length,
              const std::function<void(size_t)>& readRow) {
    size_t found = 0;
    if (field.EnterField(name)) {
        // An absent list leaves this at 0, which is an error only when a length is given. With a
        // length of 3 and 5 rows found, rows 0 to 2 are read and the mismatch is reported
        // afterwards.
        found = field.BeginList(0);
        for (size_t i = 0; i < std::min(found, length.value_or(found)); ++i) {
            field.EnterElement(i);
            InRecord(field, [&] { readRow(i); });
            field.Leave();
        }
        field.EndList();
        field.Leave();
    }
    if (length) RequireLength(field, name, found, *length);
}

void Require(FieldVisitor& field, std::string_view name, bool holds, std::string_view reason) {
    if (holds) return;
    // Entering the field makes the error point to its line; an absent field is named in the
    // message instead.
    if (field.EnterField(name)) {
        field.Fail(reason);
        field.Leave();
    } else {
        field.Fail(fmt::format("{}: {}", name, reason));
    }
}

void RequireLength(FieldVisitor& field, std::string_view name, size_t found, size_t expected) {
    if (found == expected) return;
    Require(field, name, false, fmt::format("expected {} values, found {}", expected, found));
}

}  // namespace korvel
