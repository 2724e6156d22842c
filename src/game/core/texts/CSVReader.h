#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

/// Comma-separated text whose first line names the columns. A field writes its commas as "|".
namespace korvel::CSVReader {

using Row = std::map<std::string, std::string>;
using Columns = std::map<std::string, std::vector<std::string>>;

/// Lines whose first field is empty are skipped, and so are fields beyond the last column.
std::vector<Row> Read(std::string_view text);
/// The same, by column.
Columns ReadPro(std::string_view text);

}  // namespace korvel::CSVReader
