// The preference store's decoding of stored values: the decoding itself, and rows of any key,
// kind and value SQLite can hold in a store of ours, read as the store reads a damaged file.
// Decoding refuses what it cannot read and never fails; what it reads is saved and read back
// bit for bit.
#include <sqlite3.h>

#include <bit>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <fuzzer/FuzzedDataProvider.h>
#include <iterator>
#include <string>

#include "engine/prefs/PrefsDatabase.h"
#include "engine/prefs/PrefsValueDecoding.h"
#include "support/TempFolder.h"

namespace {

// The file of a new store as the game makes it, marked as a plain file so SQLite takes it as an
// image in memory (a file in the write-ahead log form would not open that way).
const std::string& EmptyStore() {
    static const std::string bytes = [] {
        testsupport::TempFolder folder{"vellora-fuzz-prefs"};
        const std::string path = (folder.Path() / "prefs.sqlite").string();
        {
            engine::PrefsDatabase db;
            std::string why;
            if (db.Open(path, false, why) != engine::PrefsOpenResult::Ok) std::abort();
        }
        std::ifstream in(path, std::ios::binary);
        std::string file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        if (file.size() < 20) std::abort();
        file[18] = file[19] = 1;
        return file;
    }();
    return bytes;
}

void DecodeOne(FuzzedDataProvider& in) {
    using Type = engine::PrefsStoredValue::Type;
    engine::PrefsStoredValue stored;
    stored.kind = in.ConsumeBool() ? in.ConsumeIntegralInRange<std::int64_t>(-1, 3) : in.ConsumeIntegral<std::int64_t>();
    stored.type = static_cast<Type>(in.ConsumeIntegralInRange(0, 2));
    stored.number = in.ConsumeIntegral<std::int64_t>();
    const std::string text = in.ConsumeRandomLengthString(64);
    stored.text = text;
    const auto value = engine::DecodePrefsValue(stored);
    if (!value) return;
    // A value is of the kind the row names.
    const std::size_t expected = stored.kind == engine::kPrefsInt ? 0 : stored.kind == engine::kPrefsFloat ? 1 : 2;
    if (value->index() != expected) std::abort();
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

// A store of ours in memory, for writing the fuzzer's rows past the store's own code as another
// program could. Made once: opening a store is most of the work of an input.
sqlite3* RowWriter() {
    static sqlite3* db = [] {
        const std::string& empty = EmptyStore();
        sqlite3* made = nullptr;
        if (sqlite3_open(":memory:", &made) != SQLITE_OK) std::abort();
        auto* image = static_cast<unsigned char*>(sqlite3_malloc64(empty.size()));
        std::memcpy(image, empty.data(), empty.size());
        const auto size = static_cast<sqlite3_int64>(empty.size());
        const unsigned flags = SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_RESIZEABLE;
        if (sqlite3_deserialize(made, "main", image, size, size, flags) != SQLITE_OK) std::abort();
        return made;
    }();
    return db;
}

// The bytes of a store holding the fuzzer's rows.
std::string StoreWithRows(FuzzedDataProvider& in) {
    sqlite3* db = RowWriter();
    sqlite3_exec(db, "DELETE FROM prefs", nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)", -1, &insert, nullptr);
    for (int row = 0; row < 16 && in.remaining_bytes() > 0; ++row) {
        for (int column = 1; column <= 3; ++column) BindAny(in, insert, column);
        sqlite3_step(insert);  // rows the table refuses (a null key or kind) are simply not there
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_int64 length = 0;
    unsigned char* bytes = sqlite3_serialize(db, "main", &length, 0);
    std::string store(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(length));
    sqlite3_free(bytes);
    return store;
}

// A store of the game's own in memory, which every input empties and writes again.
engine::PrefsDatabase& FreshStore() {
    static engine::PrefsDatabase db;
    std::string why;
    if (!db.IsOpen() && db.Open("", true, why) != engine::PrefsOpenResult::Ok) std::abort();
    return db;
}

bool Same(const engine::PrefsValue& a, const engine::PrefsValue& b) {
    if (a.index() != b.index()) return false;
    if (const float* f = std::get_if<float>(&a)) {
        return std::bit_cast<std::uint32_t>(*f) == std::bit_cast<std::uint32_t>(std::get<float>(b));
    }
    return a == b;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    DecodeOne(in);

    engine::PrefsDatabase image;
    std::string why;
    if (!image.OpenImage(StoreWithRows(in), why)) std::abort();
    engine::PrefsEntries read;
    std::size_t skipped = 0;
    if (!image.LoadReadable(read, skipped)) std::abort();  // nothing in it is damaged

    // Saved into a fresh store and read again, every value comes back bit for bit.
    for (auto& [key, entry] : read) entry.dirty = true;
    engine::PrefsDatabase& fresh = FreshStore();
    if (!fresh.Write(true, {}, read, why)) std::abort();
    engine::PrefsEntries again;
    if (!fresh.Load(again, skipped, why) || again.size() != read.size()) std::abort();
    for (const auto& [key, entry] : read) {
        const auto found = again.find(key);
        if (found == again.end() || !Same(found->second.value, entry.value)) std::abort();
    }
    return 0;
}
