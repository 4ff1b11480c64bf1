#pragma once

#include <cstddef>
#include <string>

#include "engine/prefs/PrefsEntries.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

enum class PrefsOpenResult {
    Ok,
    Unusable,     // not a store of ours, damaged or unreadable: the file should be moved aside
    Unavailable,  // locked by another program or out of memory: leave the file alone
};

// The SQLite file behind the preferences: checks it on open, loads it whole, and writes a batch
// of changes as one transaction. Every key and value goes in as a bound parameter.
class PrefsDatabase {
public:
    PrefsDatabase() = default;
    ~PrefsDatabase();
    PrefsDatabase(const PrefsDatabase&) = delete;
    PrefsDatabase& operator=(const PrefsDatabase&) = delete;

    // Opens `path` (or a store in memory), checks its integrity and schema and creates the
    // table in an empty file. On failure the connection is closed and `why` says why.
    PrefsOpenResult Open(const std::string& path, bool inMemory, std::string& why);
    bool IsOpen() const { return db_ != nullptr; }
    // Reads every row into `entries`; rows of a kind this program does not know are skipped
    // and counted in `skipped`. False (with `why`) if the file cannot be read through.
    bool Load(PrefsEntries& entries, std::size_t& skipped, std::string& why);
    // In one transaction: empties the table if `clearAll`, deletes `deleted`, then writes every
    // dirty entry. On failure nothing of it is kept.
    bool Write(bool clearAll, const PrefsKeySet& deleted, const PrefsEntries& entries, std::string& why);
    // Closes the connection. With `leaveFilesAsFound` the file and its log are not checkpointed
    // or removed, so a damaged store can be kept exactly as it was.
    void Close(bool leaveFilesAsFound = false);

private:
    PrefsOpenResult Check(bool inMemory, std::string& why);
    // True if the file holds our table, or nothing at all (then `empty`).
    bool InspectSchema(bool& empty, std::string& why);
    bool Prepare(std::string& why);
    bool Exec(const char* sql, std::string& why);
    bool WriteRows(bool clearAll, const PrefsKeySet& deleted, const PrefsEntries& entries, std::string& why);
    bool Upsert(const std::string& key, const PrefsValue& value, std::string& why);
    bool Remove(const std::string& key, std::string& why);
    bool Step(sqlite3_stmt* statement, std::string& why);

    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* remove_ = nullptr;
};

}  // namespace engine
