/*
 * Turns comma-separated text into rows keyed by column name, or into columns. Pieces cuts the text
 * into lines and the lines into fields, Unquoted cleans each name and value as it is stored, and
 * ReadPro regroups the rows that Read returns.
 */
#include "game/core/texts/CSVReader.h"

#include <algorithm>

namespace korvel::CSVReader {
namespace {

// Fields are cut at commas before this runs, so quotes do not protect a comma; quotes inside a
// value stay.
std::string Unquoted(std::string_view field) {
    while (field.starts_with('"')) field.remove_prefix(1);
    while (field.ends_with('"')) field.remove_suffix(1);
    std::string value(field);
    std::ranges::replace(value, '|', ',');
    return value;
}

/// Unlike `Split`, it keeps blanks and empty pieces.
std::vector<std::string_view> Pieces(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    // The <= gives a last empty piece after a closing separator. Even empty text yields one piece,
    // which the calls of front() in Read rely on.
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find_first_of(separators, start), text.size());
        pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

}  // namespace

std::vector<Row> Read(std::string_view text) {
    // A "\r\n" cuts twice, and the empty line between is skipped below.
    const std::vector<std::string_view> lines = Pieces(text, "\r\n");
    const std::vector<std::string_view> names = Pieces(lines.front(), ",");
    std::vector<Row> rows;
    for (size_t line = 1; line < lines.size(); ++line) {
        const std::vector<std::string_view> fields = Pieces(lines[line], ",");
        if (fields.front().empty()) continue;
        Row& row = rows.emplace_back();
        for (size_t i = 0; i < std::min(names.size(), fields.size()); ++i)
            row[Unquoted(names[i])] = Unquoted(fields[i]);
    }
    return rows;
}

// A short line adds nothing to the columns it lacks, so the lists can differ in length.
Columns ReadPro(std::string_view text) {
    Columns columns;
    for (const Row& row : Read(text)) {
        for (const auto& [name, value] : row) columns[name].push_back(value);
    }
    return columns;
}

}  // namespace korvel::CSVReader
