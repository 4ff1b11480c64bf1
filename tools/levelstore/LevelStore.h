#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace levelstore {

// The words the editor reads in a reply's fR.m.
enum class Result { success, bad_input, name_in_use, not_found, failed };
const char* ResultWord(Result result);

// One tile or segment record as the editor uploaded it.
struct Record {
    std::string name;
    std::string data;
    bool isTile = false;
};

// The level records of the local level store, kept in one SQLite file so they survive a
// restart. Tiles and segments are named apart (a tile and a segment may share a name); records
// come back in the order they were first added, which a rename or an update keeps. Safe to call
// from several threads.
class LevelStore {
public:
    // Opens (or creates) the file; throws std::runtime_error when it cannot.
    explicit LevelStore(const std::string& file);
    ~LevelStore();
    LevelStore(const LevelStore&) = delete;
    LevelStore& operator=(const LevelStore&) = delete;

    // A record of that name takes the new text in its place; otherwise it joins at the end.
    Result Add(const std::string& name, const std::string& data, bool isTile);
    Result Delete(const std::string& name, bool isTile);
    // not_found without a record of the old name, name_in_use when the new one is taken.
    Result Rename(const std::string& from, const std::string& to, bool isTile);
    // Every record, tiles and segments together, oldest first; none when the file fails.
    std::optional<std::vector<Record>> LoadAll();

private:
    Result Run(const char* sql, std::vector<std::string_view> texts, int kind, int* changes = nullptr);

    std::mutex mutex_;
    sqlite3* db_ = nullptr;
};

}  // namespace levelstore
