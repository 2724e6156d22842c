#pragma once

#include <SQLiteCpp/SQLiteCpp.h>

#include <optional>
#include <string>

namespace korvel::server {

/// The server's SQLite file. Every value reaches it as a bound parameter.
class Database {
public:
    /// Makes the file, for its owner alone, and its tables.
    Database(const std::string& path, bool syncWrites);

    template <class... Values>
    SQLite::Statement Query(const char* sql, const Values&... values) {
        SQLite::Statement statement(connection, sql);
        [[maybe_unused]] int index = 0;
        (statement.bind(++index, values), ...);
        return statement;
    }

    /// Returns how many rows it changed.
    template <class... Values>
    int Run(const char* sql, const Values&... values) {
        return Query(sql, values...).exec();
    }

    /// The first column of the first row.
    template <class... Values>
    std::optional<int64_t> Number(const char* sql, const Values&... values) {
        SQLite::Statement row = Query(sql, values...);
        return row.executeStep() ? std::optional(row.getColumn(0).getInt64()) : std::nullopt;
    }

    SQLite::Database connection;
};

}  // namespace korvel::server
