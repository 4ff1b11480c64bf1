// Rows of the preferences store as it decodes them: a store file of ours with rows of any key,
// kind and value that SQLite can hold. Decoding skips what it cannot read and never fails; what
// it reads is saved and read back unchanged.
#include <sqlite3.h>

#include <bit>
#include <cstdlib>
#include <filesystem>
#include <fuzzer/FuzzedDataProvider.h>

#include "engine/prefs/PrefsDatabase.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

struct Files {
    testsupport::TempFolder folder{"vellora-fuzz-prefs"};
    fs::path empty = folder.Path() / "empty.sqlite";  // a new store as the game makes it
    fs::path store = folder.Path() / "prefs.sqlite";

    Files() {
        engine::PrefsDatabase db;
        std::string why;
        if (db.Open(empty.string(), false, why) != engine::PrefsOpenResult::Ok) std::abort();
    }
};

const Files& Start() {
    static const Files files;
    return files;
}

void BindAny(FuzzedDataProvider& in, sqlite3_stmt* insert, int column) {
    switch (in.ConsumeIntegralInRange(0, 5)) {
        case 0: sqlite3_bind_int64(insert, column, in.ConsumeIntegral<sqlite3_int64>()); break;
        case 1: sqlite3_bind_int64(insert, column, in.ConsumeIntegralInRange<sqlite3_int64>(-2, 3)); break;
        case 2: sqlite3_bind_double(insert, column, in.ConsumeFloatingPoint<double>()); break;
        case 3: {
            const std::string text = in.ConsumeRandomLengthString(64);
            sqlite3_bind_text(insert, column, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
            break;
        }
        case 4: {
            const std::string blob = in.ConsumeRandomLengthString(64);
            sqlite3_bind_blob(insert, column, blob.data(), static_cast<int>(blob.size()), SQLITE_TRANSIENT);
            break;
        }
        default: sqlite3_bind_null(insert, column); break;
    }
}

// The fuzzer's rows, written past the store's own code as another program could.
void WriteRows(FuzzedDataProvider& in, const fs::path& file) {
    sqlite3* db = nullptr;
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) std::abort();
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)", -1, &insert, nullptr);
    for (int row = 0; row < 16 && in.remaining_bytes() > 0; ++row) {
        for (int column = 1; column <= 3; ++column) BindAny(in, insert, column);
        sqlite3_step(insert);  // rows the table refuses (a null key or kind) are simply not there
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_close(db);
}

// A new store in the store's place, with no log of an earlier one left beside it.
void Fresh(const Files& files) {
    for (const char* ending : {"-wal", "-shm"}) fs::remove(files.store.string() + ending);
    fs::copy_file(files.empty, files.store, fs::copy_options::overwrite_existing);
}

bool Same(const engine::PrefsValue& a, const engine::PrefsValue& b) {
    if (a.index() != b.index()) return false;
    if (const float* f = std::get_if<float>(&a)) {
        return std::bit_cast<std::uint32_t>(*f) == std::bit_cast<std::uint32_t>(std::get<float>(b));
    }
    return a == b;
}

engine::PrefsEntries Load(const fs::path& file) {
    engine::PrefsDatabase db;
    std::string why;
    if (db.Open(file.string(), false, why) != engine::PrefsOpenResult::Ok) std::abort();
    engine::PrefsEntries entries;
    std::size_t skipped = 0;
    if (!db.Load(entries, skipped, why)) std::abort();
    for (auto& [key, entry] : entries) entry.dirty = true;
    return entries;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    const Files& files = Start();
    Fresh(files);
    FuzzedDataProvider in(data, size);
    WriteRows(in, files.store);
    const engine::PrefsEntries read = Load(files.store);

    // Saved into a fresh store and read again, every value comes back bit for bit.
    Fresh(files);
    {
        engine::PrefsDatabase db;
        std::string why;
        if (db.Open(files.store.string(), false, why) != engine::PrefsOpenResult::Ok) std::abort();
        if (!db.Write(false, {}, read, why)) std::abort();
    }
    const engine::PrefsEntries again = Load(files.store);
    if (again.size() != read.size()) std::abort();
    for (const auto& [key, entry] : read) {
        const auto found = again.find(key);
        if (found == again.end() || !Same(found->second.value, entry.value)) std::abort();
    }
    return 0;
}
