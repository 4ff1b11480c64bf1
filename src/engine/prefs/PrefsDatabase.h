#pragma once

#include <cstddef>
#include <string>

#include "engine/prefs/PrefsEntries.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

enum class PrefsOpenResult {
    Ok,
    Damaged,      // not a database, not a store of ours, or failing its check: to be kept aside
    Unavailable,  // anything else (no access, a read-only or full disk, an I/O error, a lock): left alone
};

// The SQLite file behind the preferences: checks it on open, loads it whole, and writes a batch
// of changes as one transaction. Every key and value goes in as a bound parameter.
class PrefsDatabase {
public:
    PrefsDatabase() = default;
    ~PrefsDatabase();
    PrefsDatabase(const PrefsDatabase&) = delete;
    PrefsDatabase& operator=(const PrefsDatabase&) = delete;

    // Opens `path` for reading and writing (or a store in memory), checks its integrity, schema
    // and length and creates the table in an empty file. On failure the connection is closed, the
    // files are left as they were and `why` says why.
    PrefsOpenResult Open(const std::string& path, bool inMemory, std::string& why);
    // Opens a private copy of a store for reading only: the bytes of its file, or a copy on disk
    // (which may hold a log to replay). Nothing is checked; LoadReadable reads what it can.
    bool OpenImage(std::string bytes, std::string& why);
    bool OpenCopy(const std::string& path, std::string& why);
    bool IsOpen() const { return db_ != nullptr; }
    // Whether the open file passes its integrity check and holds our table, or nothing (`empty`).
    bool Sound(bool& empty, std::string& why);

    // Reads every row into `entries`; rows of a kind this program does not know are skipped
    // and counted in `skipped`. False (with `why`) if the file cannot be read through.
    bool Load(PrefsEntries& entries, std::size_t& skipped, std::string& why);
    // Reads every row it can reach: forward through the keys and, when a damaged page stops
    // that, backward from the last key. True if nothing stopped the forward walk.
    bool LoadReadable(PrefsEntries& entries, std::size_t& skipped);
    // In one transaction: empties the table if `clearAll`, deletes `deleted`, then writes every
    // dirty entry. On failure nothing of it is kept.
    bool Write(bool clearAll, const PrefsKeySet& deleted, const PrefsEntries& entries, std::string& why);
    // Closes the connection. With `leaveFilesAsFound` the file and its log are not checkpointed
    // or removed, so a store that failed to open stays exactly as it was.
    void Close(bool leaveFilesAsFound = false);

private:
    PrefsOpenResult Check(const std::string& path, bool inMemory, std::string& why);
    PrefsOpenResult CheckContents(bool& empty, std::string& why);
    // True if the file holds our table, or nothing at all (then `empty`).
    bool InspectSchema(bool& empty, std::string& why);
    bool EndsOnAPage(const std::string& path, std::string& why);
    bool Prepare(std::string& why);
    bool Exec(const char* sql, std::string& why);
    int ReadRows(const char* sql, PrefsEntries& entries, std::size_t& skipped);
    bool WriteRows(bool clearAll, const PrefsKeySet& deleted, const PrefsEntries& entries, std::string& why);
    bool Upsert(const std::string& key, const PrefsValue& value, std::string& why);
    bool Remove(const std::string& key, std::string& why);
    bool Step(sqlite3_stmt* statement, std::string& why);

    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* remove_ = nullptr;
};

}  // namespace engine
