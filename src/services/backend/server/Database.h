#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace Services::Backend {

/// A value bound to or read from a statement.
using DbValue = std::variant<std::nullptr_t, std::int64_t, std::string>;

/// One SQLite database, used from one thread at a time. Statements take their values by binding, never by text.
class Database {
public:
    explicit Database(const std::filesystem::path& file);
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database();

    void Execute(const std::string& sql);
    /// Rows of the statement with `values` bound to its "?" in order.
    std::vector<std::vector<DbValue>> Query(const std::string& sql, const std::vector<DbValue>& values = {});
    /// Runs a statement that returns nothing; the number of rows it changed.
    int Run(const std::string& sql, const std::vector<DbValue>& values = {});

    /// Runs everything in `work` as one transaction: all or nothing.
    template <class Work>
    void Transaction(Work&& work) {
        Execute("BEGIN IMMEDIATE");
        try {
            work();
            Execute("COMMIT");
        } catch (...) {
            Execute("ROLLBACK");
            throw;
        }
    }

private:
    sqlite3* db = nullptr;
};

std::int64_t AsInt(const DbValue& value, std::int64_t otherwise = 0);
std::string AsText(const DbValue& value);

}  // namespace Services::Backend
