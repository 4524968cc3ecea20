/*
 * Wraps one SQLite connection: statements are prepared, bound, stepped and finalized within a
 * single call, and results are copied out, so nothing returned depends on SQLite's memory. `Query`
 * does the real work and `Run` builds on it; failures of the SQLite calls surface as
 * `std::runtime_error`. `AsInt` and `AsText` turn the loosely typed cells into what the caller
 * wants without throwing on a mismatch.
 */
#include "services/backend/server/Database.h"

#include <sqlite3.h>

#include <stdexcept>

namespace Services::Backend {

namespace {

// Must be called before the statement is finalized or the connection used again, since the message
// describes the latest call on `db`.
[[noreturn]] void Fail(sqlite3* db, const std::string& what) {
    throw std::runtime_error(what + ": " + (db ? sqlite3_errmsg(db) : "no database"));
}

}  // namespace

Database::Database(const std::filesystem::path& file) {
    if (sqlite3_open(file.string().c_str(), &db) != SQLITE_OK) {
        // SQLite usually hands out a handle even when opening fails. The message belongs to it, so
        // it is copied before the close, and the close is done here because a throwing constructor
        // gets no destructor call.
        const std::string message = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close(db);
        throw std::runtime_error("Cannot open " + file.string() + ": " + message);
    }
    sqlite3_busy_timeout(db, 5000);
    Execute("PRAGMA journal_mode=WAL");
    // SQLite leaves foreign keys unenforced unless each connection asks for them.
    Execute("PRAGMA foreign_keys=ON");
}

Database::~Database() {
    sqlite3_close(db);
}

void Database::Execute(const std::string& sql) {
    char* error = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string message = error ? error : "unknown";
        sqlite3_free(error);
        throw std::runtime_error("SQL failed: " + message);
    }
}

std::vector<std::vector<DbValue>> Database::Query(const std::string& sql, const std::vector<DbValue>& values) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) Fail(db, "SQL not understood");
    std::vector<std::vector<DbValue>> rows;
    try {
        // SQLite numbers parameters from 1, hence `i + 1`. A surplus value fails to bind and
        // throws, while a "?" without a value stays NULL.
        for (int i = 0; i < int(values.size()); ++i) {
            int status = SQLITE_OK;
            if (std::holds_alternative<std::int64_t>(values[i]))
                status = sqlite3_bind_int64(statement, i + 1, std::get<std::int64_t>(values[i]));
            else if (std::holds_alternative<std::string>(values[i])) {
                const auto& text = std::get<std::string>(values[i]);
                // The explicit length keeps embedded zero bytes, and `SQLITE_TRANSIENT` makes
                // SQLite take its own copy.
                status = sqlite3_bind_text(statement, i + 1, text.data(), int(text.size()), SQLITE_TRANSIENT);
            } else
                status = sqlite3_bind_null(statement, i + 1);
            if (status != SQLITE_OK) Fail(db, "SQL value not bound");
        }
        for (;;) {
            const int step = sqlite3_step(statement);
            if (step == SQLITE_DONE) break;
            if (step != SQLITE_ROW) Fail(db, "SQL step failed");
            std::vector<DbValue> row;
            for (int column = 0; column < sqlite3_column_count(statement); ++column) {
                switch (sqlite3_column_type(statement, column)) {
                    case SQLITE_INTEGER:
                        row.emplace_back(std::int64_t(sqlite3_column_int64(statement, column)));
                        break;
                    case SQLITE_NULL:
                        row.emplace_back(nullptr);
                        break;
                    default: {
                        // Text, blobs and floating-point numbers all end up as strings. An empty
                        // blob comes back as a null pointer, which `std::string` must not be
                        // given; the size is asked after the pointer because fetching may convert
                        // the value.
                        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
                        row.emplace_back(std::string(bytes ? bytes : "", sqlite3_column_bytes(statement, column)));
                    }
                }
            }
            rows.push_back(std::move(row));
        }
    } catch (...) {
        sqlite3_finalize(statement);
        throw;
    }
    sqlite3_finalize(statement);
    return rows;
}

// The count is that of the latest INSERT, UPDATE or DELETE on this connection, so it means nothing
// after other kinds of statement.
int Database::Run(const std::string& sql, const std::vector<DbValue>& values) {
    Query(sql, values);
    return sqlite3_changes(db);
}

// Text is read as far as its leading digits go: "42" gives 42 and "12ab" gives 12, while "abc", a
// number out of range and NULL give `otherwise`.
std::int64_t AsInt(const DbValue& value, std::int64_t otherwise) {
    if (std::holds_alternative<std::int64_t>(value)) return std::get<std::int64_t>(value);
    if (std::holds_alternative<std::string>(value)) {
        try {
            return std::stoll(std::get<std::string>(value));
        } catch (...) {
        }
    }
    return otherwise;
}

std::string AsText(const DbValue& value) {
    if (std::holds_alternative<std::string>(value)) return std::get<std::string>(value);
    if (std::holds_alternative<std::int64_t>(value)) return std::to_string(std::get<std::int64_t>(value));
    return "";
}

}  // namespace Services::Backend
