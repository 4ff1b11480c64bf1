/*
 * Keeps named level records, tiles and segments alike, in one SQLite table with a unique key of
 * kind and name. Add, Delete and Rename pass their SQL to Run, which binds the values, executes
 * the statement and turns the outcome into a Result; LoadAll reads the rows itself. These four
 * operations hold mutex_ for their whole length, while Run takes no lock and relies on its caller
 * for it.
 */
#include "LevelStore.h"

#include <sqlite3.h>

#include <stdexcept>

namespace levelstore {

// There is no default label, so compilers can warn when a new Result is not handled. A value
// outside the enum also ends as "failed".
const char* ResultWord(Result result) {
    switch (result) {
        case Result::success: return "success";
        case Result::bad_input: return "bad_input";
        case Result::name_in_use: return "name_in_use";
        case Result::not_found: return "not_found";
        case Result::failed: break;
    }
    return "failed";
}

namespace {

// A prepared statement finalised on every way out.
class Statement {
public:
    // A failed prepare leaves the pointer null, which sqlite3_finalize accepts, so the destructor
    // needs no check.
    Statement(sqlite3* db, const char* sql) { ok_ = sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr) == SQLITE_OK; }
    ~Statement() { sqlite3_finalize(statement_); }
    // A copy would finalise the same statement twice.
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    bool Ok() const { return ok_; }
    sqlite3_stmt* Get() const { return statement_; }

private:
    sqlite3_stmt* statement_ = nullptr;
    bool ok_ = false;
};

// A tile and a segment may share a name, but two tiles may not. Ids only grow, so sorting by id
// gives the order of first insertion.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS records ("
    " id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " kind INTEGER NOT NULL,"  // 1 a tile, 0 a segment
    " name TEXT NOT NULL,"
    " data TEXT NOT NULL,"
    " UNIQUE (kind, name))";

}  // namespace

LevelStore::LevelStore(const std::string& file) {
    if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr) !=
        SQLITE_OK) {
        // A failed open usually still yields a handle that holds the message. The text is copied
        // before the close that frees it, and the close is done here because a throwing
        // constructor never reaches the destructor.
        const std::string why = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        throw std::runtime_error("the level store file " + file + " cannot be opened: " + why);
    }
    // Waits up to two seconds for another connection's lock before reporting the database as busy.
    sqlite3_busy_timeout(db_, 2000);
    char* error = nullptr;
    if (sqlite3_exec(db_, "PRAGMA journal_mode=WAL;", nullptr, nullptr, &error) != SQLITE_OK ||
        sqlite3_exec(db_, kSchema, nullptr, nullptr, &error) != SQLITE_OK) {
        // The message from sqlite3_exec is allocated by SQLite and may be null, hence the fallback
        // and the sqlite3_free.
        const std::string why = error ? error : sqlite3_errmsg(db_);
        sqlite3_free(error);
        sqlite3_close(db_);
        throw std::runtime_error("the level store file " + file + " cannot be used: " + why);
    }
}

LevelStore::~LevelStore() { sqlite3_close(db_); }

// Every outside text is bound as a parameter, after the kind as parameter 1.
Result LevelStore::Run(const char* sql, std::vector<std::string_view> texts, int kind, int* changes) {
    // The change count and error code read below belong to the connection, so another statement
    // running in between would falsify them; the caller's lock prevents that.
    Statement statement(db_, sql);
    if (!statement.Ok()) return Result::failed;
    sqlite3_bind_int(statement.Get(), 1, kind);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // Parameters count from 1 and the kind has taken 1, so texts[0] becomes ?2. The length is
        // passed because a string_view need not end in a null byte, and SQLite makes its own copy.
        sqlite3_bind_text(statement.Get(), static_cast<int>(i) + 2, texts[i].data(), static_cast<int>(texts[i].size()),
                          SQLITE_TRANSIENT);
    }
    // One step completes a statement that returns no rows; a SELECT would stop at its first row
    // and be reported as failed.
    if (sqlite3_step(statement.Get()) != SQLITE_DONE) {
        return sqlite3_extended_errcode(db_) == SQLITE_CONSTRAINT_UNIQUE ? Result::name_in_use : Result::failed;
    }
    if (changes) *changes = sqlite3_changes(db_);
    return Result::success;
}

Result LevelStore::Add(const std::string& name, const std::string& data, bool isTile) {
    std::lock_guard lock(mutex_);
    // Updating in place keeps the record's id, so saving an existing name again changes its data
    // but not its position in LoadAll.
    return Run("INSERT INTO records (kind, name, data) VALUES (?1, ?2, ?3) "
               "ON CONFLICT (kind, name) DO UPDATE SET data = excluded.data",
               {name, data}, isTile ? 1 : 0);
}

Result LevelStore::Delete(const std::string& name, bool isTile) {
    std::lock_guard lock(mutex_);
    int changes = 0;
    const Result result = Run("DELETE FROM records WHERE kind = ?1 AND name = ?2", {name}, isTile ? 1 : 0, &changes);
    if (result != Result::success) return result;
    // Deleting nothing is no error to SQLite, so a missing name shows only as zero changes.
    return changes == 0 ? Result::not_found : Result::success;
}

Result LevelStore::Rename(const std::string& from, const std::string& to, bool isTile) {
    std::lock_guard lock(mutex_);
    int changes = 0;
    // The unique names refuse a taken one; a rename to the record's own name changes nothing.
    const Result result =
        Run("UPDATE records SET name = ?3 WHERE kind = ?1 AND name = ?2", {from, to}, isTile ? 1 : 0, &changes);
    if (result != Result::success) return result;
    // SQLite counts matched rows even if the value stays the same, so renaming a record to its own
    // name gives 1 and succeeds.
    return changes == 0 ? Result::not_found : Result::success;
}

std::optional<std::vector<Record>> LevelStore::LoadAll() {
    std::lock_guard lock(mutex_);
    std::vector<Record> records;
    Statement statement(db_, "SELECT kind, name, data FROM records ORDER BY id");
    if (!statement.Ok()) return std::nullopt;
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(statement.Get())) == SQLITE_ROW) {
        const auto text = [&](int column) {
            // The text is fetched before its byte count, so the count refers to the UTF-8 form. A
            // null column becomes an empty string.
            const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement.Get(), column));
            return bytes ? std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(statement.Get(), column)))
                         : std::string();
        };
        records.push_back({text(1), text(2), sqlite3_column_int(statement.Get(), 0) == 1});
    }
    // Any end other than SQLITE_DONE is an error, and the rows read so far are discarded. An empty
    // table gives an empty list, not nullopt.
    if (step != SQLITE_DONE) return std::nullopt;
    return records;
}

}  // namespace levelstore
