#include "engine/prefs/PrefsDatabase.h"

#include <sqlite3.h>

#include <bit>
#include <climits>
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {
namespace {

// The kind column. Numbers are kept as the float's bits in an INTEGER so every value, NaN
// payloads and -0 included, comes back exactly as it went in.
enum Kind : int { kInt = 0, kFloat = 1, kText = 2 };

constexpr const char* kCreateTable =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID";
constexpr const char* kUpsert = "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)";
constexpr const char* kRemove = "DELETE FROM prefs WHERE key = ?1";

class Statement {
public:
    Statement(sqlite3* db, const char* sql) : rc_(sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr)) {}
    ~Statement() { sqlite3_finalize(statement_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    bool Ok() const { return rc_ == SQLITE_OK; }
    int Step() { return sqlite3_step(statement_); }
    sqlite3_stmt* Get() const { return statement_; }

private:
    sqlite3_stmt* statement_ = nullptr;
    int rc_;
};

// Waiting for a lock or memory says nothing about the file; anything else means it is unusable.
PrefsOpenResult Classify(int rc) {
    const int primary = rc & 0xff;
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED || primary == SQLITE_NOMEM) {
        return PrefsOpenResult::Unavailable;
    }
    return PrefsOpenResult::Unusable;
}

// Notes why something failed and answers `result`, so each check stays one line.
template <class Result>
Result Fail(std::string& why, std::string text, Result result) {
    why = std::move(text);
    return result;
}

// Runs a statement that answers one text row.
int QueryText(sqlite3* db, const char* sql, std::string& out) {
    Statement statement(db, sql);
    if (!statement.Ok()) return sqlite3_errcode(db);
    const int rc = statement.Step();
    if (rc != SQLITE_ROW) return rc == SQLITE_DONE ? SQLITE_ERROR : rc;
    const auto* text = sqlite3_column_text(statement.Get(), 0);
    out.assign(text ? reinterpret_cast<const char*>(text) : "", sqlite3_column_bytes(statement.Get(), 0));
    return SQLITE_OK;
}

std::optional<PrefsValue> Decode(sqlite3_stmt* row, int kindColumn, int valueColumn) {
    const int type = sqlite3_column_type(row, valueColumn);
    const std::int64_t number = sqlite3_column_int64(row, valueColumn);
    switch (sqlite3_column_int(row, kindColumn)) {
        case kInt:
            if (type != SQLITE_INTEGER || number < INT_MIN || number > INT_MAX) return std::nullopt;
            return PrefsValue(static_cast<int>(number));
        case kFloat:
            if (type != SQLITE_INTEGER || number < 0 || number > UINT32_MAX) return std::nullopt;
            return PrefsValue(std::bit_cast<float>(static_cast<std::uint32_t>(number)));
        case kText: {
            if (type != SQLITE_TEXT) return std::nullopt;
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, valueColumn));
            return PrefsValue(std::string(text, sqlite3_column_bytes(row, valueColumn)));
        }
        default: return std::nullopt;
    }
}

}  // namespace

PrefsDatabase::~PrefsDatabase() { Close(); }

PrefsOpenResult PrefsDatabase::Open(const std::string& path, bool inMemory, std::string& why) {
    Close();
    const char* name = inMemory ? ":memory:" : path.c_str();
    const int rc = sqlite3_open_v2(name, &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        why = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        Close(true);
        return Classify(rc);
    }
    sqlite3_busy_timeout(db_, 2000);
    const PrefsOpenResult result = Check(inMemory, why);
    if (result != PrefsOpenResult::Ok) Close(true);
    return result;
}

PrefsOpenResult PrefsDatabase::Check(bool inMemory, std::string& why) {
    // Nothing is written before the file is known to be ours, so a foreign or damaged file is
    // moved aside exactly as it was found.
    std::string answer;
    int rc = QueryText(db_, "PRAGMA integrity_check", answer);
    if (rc != SQLITE_OK) return Fail(why, sqlite3_errmsg(db_), Classify(rc));
    if (answer != "ok") return Fail(why, "integrity check failed: " + answer, PrefsOpenResult::Unusable);
    bool empty = false;
    if (!InspectSchema(empty, why)) return PrefsOpenResult::Unusable;
    if (!inMemory) {
        // Without the write-ahead log a crash during a commit could not be rolled back cleanly.
        rc = QueryText(db_, "PRAGMA journal_mode=WAL", answer);
        if (rc != SQLITE_OK) return Fail(why, sqlite3_errmsg(db_), Classify(rc));
        if (answer != "wal") return Fail(why, "the file cannot keep a write-ahead log", PrefsOpenResult::Unusable);
        if (!Exec("PRAGMA synchronous=FULL", why)) return Classify(sqlite3_errcode(db_));
    }
    if ((empty && !Exec(kCreateTable, why)) || !Prepare(why)) return Classify(sqlite3_errcode(db_));
    return PrefsOpenResult::Ok;
}

bool PrefsDatabase::InspectSchema(bool& empty, std::string& why) {
    std::string columns;
    {
        Statement info(db_, "SELECT name, pk FROM pragma_table_info('prefs') ORDER BY cid");
        if (!info.Ok()) return Fail(why, sqlite3_errmsg(db_), false);
        while (info.Step() == SQLITE_ROW) {
            columns += reinterpret_cast<const char*>(sqlite3_column_text(info.Get(), 0));
            columns += sqlite3_column_int(info.Get(), 1) ? "* " : " ";
        }
    }
    if (columns == "key* kind value ") return true;
    std::string objects;
    if (columns.empty() && QueryText(db_, "SELECT count(*) FROM sqlite_schema", objects) == SQLITE_OK &&
        objects == "0") {
        return empty = true;
    }
    why = "the file is not a preferences store";
    return false;
}

bool PrefsDatabase::Prepare(std::string& why) {
    if (sqlite3_prepare_v2(db_, kUpsert, -1, &upsert_, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db_, kRemove, -1, &remove_, nullptr) == SQLITE_OK) {
        return true;
    }
    why = sqlite3_errmsg(db_);
    return false;
}

bool PrefsDatabase::Load(PrefsEntries& entries, std::size_t& skipped, std::string& why) {
    Statement rows(db_, "SELECT key, kind, value FROM prefs");
    if (!rows.Ok()) return Fail(why, sqlite3_errmsg(db_), false);
    int rc;
    while ((rc = rows.Step()) == SQLITE_ROW) {
        auto value = Decode(rows.Get(), 1, 2);
        if (!value || sqlite3_column_type(rows.Get(), 0) != SQLITE_TEXT) {
            ++skipped;
            continue;
        }
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(rows.Get(), 0));
        std::string name(key, sqlite3_column_bytes(rows.Get(), 0));
        entries.insert_or_assign(std::move(name), PrefsEntry{std::move(*value), false});
    }
    if (rc != SQLITE_DONE) return Fail(why, sqlite3_errmsg(db_), false);
    return true;
}

bool PrefsDatabase::Write(bool clearAll, const PrefsKeySet& deleted, const PrefsEntries& entries,
                          std::string& why) {
    if (!db_) return Fail(why, "the store is not open", false);
    if (!Exec("BEGIN IMMEDIATE", why)) return false;
    if (WriteRows(clearAll, deleted, entries, why) && Exec("COMMIT", why)) return true;
    std::string ignored;
    Exec("ROLLBACK", ignored);
    return false;
}

bool PrefsDatabase::WriteRows(bool clearAll, const PrefsKeySet& deleted, const PrefsEntries& entries,
                              std::string& why) {
    if (clearAll && !Exec("DELETE FROM prefs", why)) return false;
    // Deletes go first: a key deleted and then written again since the last Save ends up written.
    for (const auto& key : deleted) {
        if (!Remove(key, why)) return false;
    }
    for (const auto& [key, entry] : entries) {
        if (entry.dirty && !Upsert(key, entry.value, why)) return false;
    }
    return true;
}

bool PrefsDatabase::Upsert(const std::string& key, const PrefsValue& value, std::string& why) {
    sqlite3_bind_text64(upsert_, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    if (const int* i = std::get_if<int>(&value)) {
        sqlite3_bind_int(upsert_, 2, kInt);
        sqlite3_bind_int64(upsert_, 3, *i);
    } else if (const float* f = std::get_if<float>(&value)) {
        sqlite3_bind_int(upsert_, 2, kFloat);
        sqlite3_bind_int64(upsert_, 3, std::bit_cast<std::uint32_t>(*f));
    } else {
        const auto& text = std::get<std::string>(value);
        sqlite3_bind_int(upsert_, 2, kText);
        sqlite3_bind_text64(upsert_, 3, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    return Step(upsert_, why);
}

bool PrefsDatabase::Remove(const std::string& key, std::string& why) {
    sqlite3_bind_text64(remove_, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    return Step(remove_, why);
}

bool PrefsDatabase::Step(sqlite3_stmt* statement, std::string& why) {
    const int rc = sqlite3_step(statement);
    if (rc != SQLITE_DONE) why = sqlite3_errmsg(db_);
    sqlite3_reset(statement);
    // The bound texts belong to the caller; drop them before the caller's strings change.
    sqlite3_clear_bindings(statement);
    return rc == SQLITE_DONE;
}

bool PrefsDatabase::Exec(const char* sql, std::string& why) {
    char* message = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    why = message ? message : sqlite3_errmsg(db_);
    sqlite3_free(message);
    return false;
}

void PrefsDatabase::Close(bool leaveFilesAsFound) {
    sqlite3_finalize(upsert_);
    sqlite3_finalize(remove_);
    upsert_ = remove_ = nullptr;
    if (!db_) return;
    if (leaveFilesAsFound) {
        sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        int persist = 1;
        sqlite3_file_control(db_, "main", SQLITE_FCNTL_PERSIST_WAL, &persist);
    }
    sqlite3_close_v2(db_);
    db_ = nullptr;
}

}  // namespace engine
