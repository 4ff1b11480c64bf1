/*
 * Keeps the preferences as rows of one SQLite table, loading them into a PrefsEntries map and
 * writing changes back in a single transaction. Open is the way to a writable store: it checks the
 * file, creates the table in an empty one and prepares the two statements that Write later steps
 * for deleted keys and dirty entries. OpenImage and OpenCopy only attach a connection, leaving
 * Sound and LoadReadable to judge and salvage its contents. The connection and both statements
 * live and end together in Close, which each opening calls first.
 */
#include "engine/prefs/PrefsDatabase.h"

#include <sqlite3.h>

#include <bit>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "engine/prefs/PrefsValueDecoding.h"

namespace engine {
namespace {

// The value column has no declared type, so SQLite stores integers and texts as they are bound,
// and kind tells an int from a float's bits.
constexpr const char* kCreateTable =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID";
constexpr const char* kUpsert = "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)";
constexpr const char* kRemove = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* kRowsForward = "SELECT key, kind, value FROM prefs ORDER BY key";
// The same rows from the other end, for LoadReadable to get at those behind a damaged spot.
constexpr const char* kRowsBackward = "SELECT key, kind, value FROM prefs ORDER BY key DESC";

// Finalizes its statement when the scope ends, on early returns too. A failed prepare leaves the
// pointer null, which finalize accepts, so callers need only test Ok before stepping.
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

// Only a file SQLite finds to be no database, or damaged, is the file's own fault. Everything
// else (no access, a read-only or full disk, an I/O error, a lock, memory) may pass, and a
// file that may be whole must never be set aside for it.
PrefsOpenResult Classify(int rc) {
    // SQLite's extended codes carry the primary one in the low byte: 267, a kind of
    // SQLITE_CORRUPT, gives 267 & 0xff = 11, SQLITE_CORRUPT itself.
    const int primary = rc & 0xff;
    if (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT) return PrefsOpenResult::Damaged;
    return PrefsOpenResult::Unavailable;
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
    // No row at all is no answer, so SQLITE_DONE is turned into an error rather than passing for
    // success.
    if (rc != SQLITE_ROW) return rc == SQLITE_DONE ? SQLITE_ERROR : rc;
    const auto* text = sqlite3_column_text(statement.Get(), 0);
    // The text is fetched before its length, because fetching may convert the value and the byte
    // count must be that of the converted form.
    out.assign(text ? reinterpret_cast<const char*>(text) : "", sqlite3_column_bytes(statement.Get(), 0));
    return SQLITE_OK;
}

// The view points into SQLite's own memory and holds only until the statement is stepped or
// finalized, so callers copy or decode it before moving on.
std::string_view ColumnText(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string_view(text, static_cast<std::size_t>(sqlite3_column_bytes(row, column))) : std::string_view();
}

std::optional<PrefsValue> Decode(sqlite3_stmt* row, int kindColumn, int valueColumn) {
    PrefsStoredValue stored;
    // A kind that is not stored as an integer is passed on as -1 instead of being converted by
    // SQLite, which would read a text such as "abc" as 0.
    stored.kind = sqlite3_column_type(row, kindColumn) == SQLITE_INTEGER ? sqlite3_column_int64(row, kindColumn) : -1;
    switch (sqlite3_column_type(row, valueColumn)) {
        case SQLITE_INTEGER:
            stored.type = PrefsStoredValue::Type::Integer;
            stored.number = sqlite3_column_int64(row, valueColumn);
            break;
        case SQLITE_TEXT:
            stored.type = PrefsStoredValue::Type::Text;
            stored.text = ColumnText(row, valueColumn);
            break;
        // Reals, blobs and nulls keep the type that PrefsStoredValue starts with.
        default: break;
    }
    return DecodePrefsValue(stored);
}

// A copy of a store that was kept in the write-ahead log form says so in its header; an image
// in memory has no log, so the copy is marked as a plain file before it is opened.
constexpr std::size_t kWriteVersionOffset = 18;
constexpr std::size_t kReadVersionOffset = 19;
void MarkAsPlainFile(std::string& bytes) {
    // Both version bytes must exist, so the image needs at least 20 bytes. In each, 2 stands for
    // the write-ahead log and 1 for a rollback journal.
    if (bytes.size() <= kReadVersionOffset) return;
    if (bytes[kWriteVersionOffset] == 2) bytes[kWriteVersionOffset] = 1;
    if (bytes[kReadVersionOffset] == 2) bytes[kReadVersionOffset] = 1;
}

}  // namespace

PrefsDatabase::~PrefsDatabase() { Close(); }

PrefsOpenResult PrefsDatabase::Open(const std::string& path, bool inMemory, std::string& why) {
    Close();
    const char* name = inMemory ? ":memory:" : path.c_str();
    const int rc = sqlite3_open_v2(name, &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        // A failed open usually still yields a handle, which holds the message and has to be
        // closed; without one only the code can be put into words.
        why = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        Close(true);
        return Classify(rc);
    }
    // Waits up to two seconds for another connection's lock before a call gives up as busy.
    sqlite3_busy_timeout(db_, 2000);
    const PrefsOpenResult result = Check(path, inMemory, why);
    // The files beside the database stay too, so a rescue finds the write-ahead log as it was.
    if (result != PrefsOpenResult::Ok) Close(true);
    return result;
}

bool PrefsDatabase::OpenImage(std::string bytes, std::string& why) {
    Close();
    if (sqlite3_open_v2(":memory:", &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        why = db_ ? sqlite3_errmsg(db_) : "out of memory";
        Close();
        return false;
    }
    MarkAsPlainFile(bytes);
    // SQLite frees the image itself on close, so it must come from SQLite's allocator. At least
    // one byte is asked for, since a request for 0 returns null and would look like a lack of
    // memory.
    auto* image = static_cast<unsigned char*>(sqlite3_malloc64(bytes.size() ? bytes.size() : 1));
    if (!image) return Fail(why, "out of memory", false);
    std::memcpy(image, bytes.data(), bytes.size());
    const auto size = static_cast<sqlite3_int64>(bytes.size());
    // SQLite owns the image from here on, also when this fails.
    const int rc = sqlite3_deserialize(db_, "main", image, size, size,
                                       SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY);
    if (rc == SQLITE_OK) return true;
    why = sqlite3_errmsg(db_);
    Close();
    return false;
}

bool PrefsDatabase::OpenCopy(const std::string& path, std::string& why) {
    Close();
    // Without the create flag a missing copy is an error, not a new empty store. Success here says
    // little about the contents, as SQLite reads the file only when first queried.
    if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) return true;
    why = db_ ? sqlite3_errmsg(db_) : "out of memory";
    Close();
    return false;
}

PrefsOpenResult PrefsDatabase::Check(const std::string& path, bool inMemory, std::string& why) {
    // Nothing is written before the file is known to be ours, so a foreign or damaged file is
    // kept aside exactly as it was found.
    bool empty = false;
    if (const PrefsOpenResult contents = CheckContents(empty, why); contents != PrefsOpenResult::Ok) return contents;
    if (!inMemory) {
        if (!EndsOnAPage(path, why)) return PrefsOpenResult::Damaged;
        std::string answer;
        // Without the write-ahead log a crash during a commit could not be rolled back cleanly.
        const int rc = QueryText(db_, "PRAGMA journal_mode=WAL", answer);
        // Classified by code, so a locked or read-only file counts as unavailable and is not set
        // aside as damaged.
        if (rc != SQLITE_OK) return Fail(why, sqlite3_errmsg(db_), Classify(rc));
        if (answer != "wal") return Fail(why, "the file cannot keep a write-ahead log", PrefsOpenResult::Unavailable);
        if (!Exec("PRAGMA synchronous=FULL", why)) return Classify(sqlite3_errcode(db_));
    }
    // The table must exist before Prepare, because both statements are compiled against it.
    if ((empty && !Exec(kCreateTable, why)) || !Prepare(why)) return Classify(sqlite3_errcode(db_));
    return PrefsOpenResult::Ok;
}

PrefsOpenResult PrefsDatabase::CheckContents(bool& empty, std::string& why) {
    std::string answer;
    // A sound database answers with the single row "ok"; otherwise the first row, the one read
    // here, names a problem.
    const int rc = QueryText(db_, "PRAGMA quick_check", answer);
    if (rc != SQLITE_OK) return Fail(why, sqlite3_errmsg(db_), Classify(rc));
    if (answer != "ok") return Fail(why, "integrity check failed: " + answer, PrefsOpenResult::Damaged);
    if (!InspectSchema(empty, why)) return PrefsOpenResult::Damaged;
    return PrefsOpenResult::Ok;
}

// The check without any of the writes in Check, for a connection opened by OpenImage or OpenCopy;
// false when none is open.
bool PrefsDatabase::Sound(bool& empty, std::string& why) {
    return db_ && CheckContents(empty, why) == PrefsOpenResult::Ok;
}

// Spells the columns of prefs into one text, marking primary key columns with a star, and compares
// it with the only layout accepted. A database with no objects at all counts as a new store and
// sets empty; one with other tables but no prefs is refused. When the layout matches, empty is
// left untouched, so the caller must start it at false.
bool PrefsDatabase::InspectSchema(bool& empty, std::string& why) {
    std::string columns;
    {
        Statement info(db_, "SELECT name, pk FROM pragma_table_info('prefs') ORDER BY cid");
        if (!info.Ok()) return Fail(why, sqlite3_errmsg(db_), false);
        while (info.Step() == SQLITE_ROW) {
            columns += ColumnText(info.Get(), 0);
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

// SQLite reads the missing end of a cut-off page as zeros and finds nothing wrong with it, so a
// row there would come back with part of its key or value gone.
bool PrefsDatabase::EndsOnAPage(const std::string& path, std::string& why) {
    std::string pageSize;
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    // An unknown size proves no damage, and answering false here would have the file moved aside.
    if (ec || QueryText(db_, "PRAGMA page_size", pageSize) != SQLITE_OK) return true;
    const auto page = std::strtoull(pageSize.c_str(), nullptr, 10);
    // With 4096-byte pages, 8192 bytes pass, while 10000 leave 1808 over and fail. A new file of 0
    // bytes passes.
    if (page == 0 || size % page == 0) return true;
    return Fail(why, "the file ends inside a page (" + std::to_string(size) + " bytes)", false);
}

bool PrefsDatabase::Prepare(std::string& why) {
    if (sqlite3_prepare_v2(db_, kUpsert, -1, &upsert_, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db_, kRemove, -1, &remove_, nullptr) == SQLITE_OK) {
        return true;
    }
    why = sqlite3_errmsg(db_);
    return false;
}

// Adds rows to entries as clean, and keeps those already read when a later step fails. A key met
// again is overwritten, so a second walk over the same rows does no harm.
int PrefsDatabase::ReadRows(const char* sql, PrefsEntries& entries, std::size_t& skipped) {
    Statement rows(db_, sql);
    if (!rows.Ok()) return sqlite3_errcode(db_);
    int rc;
    while ((rc = rows.Step()) == SQLITE_ROW) {
        auto value = Decode(rows.Get(), 1, 2);
        if (!value || sqlite3_column_type(rows.Get(), 0) != SQLITE_TEXT) {
            ++skipped;
            continue;
        }
        entries.insert_or_assign(std::string(ColumnText(rows.Get(), 0)), PrefsEntry{std::move(*value), false});
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// On failure entries may be partly filled; the caller must discard them or treat them as
// incomplete.
bool PrefsDatabase::Load(PrefsEntries& entries, std::size_t& skipped, std::string& why) {
    if (ReadRows(kRowsForward, entries, skipped) == SQLITE_OK) return true;
    why = sqlite3_errmsg(db_);
    return false;
}

bool PrefsDatabase::LoadReadable(PrefsEntries& entries, std::size_t& skipped) {
    if (!db_) return false;
    if (ReadRows(kRowsForward, entries, skipped) == SQLITE_OK) return true;
    // A row both walks reach is counted once.
    std::size_t skippedBackward = 0;
    // With damage around "m", the forward walk may end at "l" and this one picks up "z" back to
    // "n". The result is false even so, since rows between the two may be lost.
    ReadRows(kRowsBackward, entries, skippedBackward);
    skipped = std::max(skipped, skippedBackward);
    return false;
}

bool PrefsDatabase::Write(bool clearAll, const PrefsKeySet& deleted, const PrefsEntries& entries,
                          std::string& why) {
    if (!db_) return Fail(why, "the store is not open", false);
    // Takes the write lock at once, so a conflict with another writer shows before any row has
    // changed.
    if (!Exec("BEGIN IMMEDIATE", why)) return false;
    if (WriteRows(clearAll, deleted, entries, why) && Exec("COMMIT", why)) return true;
    std::string ignored;
    // The rollback reports into its own string, so why keeps the first cause. Dirty marks are not
    // touched here; the caller clears them after success.
    Exec("ROLLBACK", ignored);
    return false;
}

bool PrefsDatabase::WriteRows(bool clearAll, const PrefsKeySet& deleted, const PrefsEntries& entries,
                              std::string& why) {
    // Only dirty entries are written back after this, so whoever sets clearAll must also have
    // emptied the map, as Prefs::DeleteAll does.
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
    // SQLITE_STATIC makes SQLite use the caller's buffers without copying; they must stay
    // unchanged until Step has cleared the bindings.
    sqlite3_bind_text64(upsert_, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    if (const int* i = std::get_if<int>(&value)) {
        sqlite3_bind_int(upsert_, 2, kPrefsInt);
        sqlite3_bind_int64(upsert_, 3, *i);
    } else if (const float* f = std::get_if<float>(&value)) {
        sqlite3_bind_int(upsert_, 2, kPrefsFloat);
        // A float is stored as its 32 bits in a non-negative integer, so NaN and -0 come through
        // exactly: 1.0f is kept as 1065353216 and -0.0f as 2147483648.
        sqlite3_bind_int64(upsert_, 3, std::bit_cast<std::uint32_t>(*f));
    } else {
        const auto& text = std::get<std::string>(value);
        sqlite3_bind_int(upsert_, 2, kPrefsText);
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
    // Read before the reset, while the message still belongs to this step. The reset must happen
    // on failure as well, or the statement could not be used for the next row.
    if (rc != SQLITE_DONE) why = sqlite3_errmsg(db_);
    sqlite3_reset(statement);
    // The bound texts belong to the caller; drop them before the caller's strings change.
    sqlite3_clear_bindings(statement);
    return rc == SQLITE_DONE;
}

bool PrefsDatabase::Exec(const char* sql, std::string& why) {
    char* message = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    // The message is SQLite's allocation, so it is copied into why and then freed.
    why = message ? message : sqlite3_errmsg(db_);
    sqlite3_free(message);
    return false;
}

void PrefsDatabase::Close(bool leaveFilesAsFound) {
    // Statements go before the connection, which sqlite3_close_v2 would otherwise keep alive
    // behind them. Finalizing null does nothing, so closing twice is harmless.
    sqlite3_finalize(upsert_);
    sqlite3_finalize(remove_);
    upsert_ = remove_ = nullptr;
    if (!db_) return;
    // The last connection to close normally copies the write-ahead log into the database and
    // deletes it. These two settings prevent both, so a file that failed its checks is not altered
    // by closing it.
    if (leaveFilesAsFound) {
        sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        int persist = 1;
        sqlite3_file_control(db_, "main", SQLITE_FCNTL_PERSIST_WAL, &persist);
    }
    sqlite3_close_v2(db_);
    db_ = nullptr;
}

}  // namespace engine
