/*
 * Reads a store's rows from copied bytes, so the original file is only ever opened as a plain
 * input stream. Both public functions end in ReadBothFills, which reads the bytes once or, if they
 * stop inside a page, twice. Each read goes through ReadImage when there is no log or ReadWithLog
 * when there is one, and both hand an open database to ReadOpen. ReadOpen is where `complete` is
 * first decided from the checks; the steps after it only lower it and replace `why`, so damage
 * found early is never hidden later.
 */
#include "engine/prefs/PrefsSnapshot.h"

#include <stdlib.h>

#include <bit>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>

#include "engine/prefs/PrefsDatabase.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// An empty file gives an empty string, while nothing at all means the file could not be read.
std::optional<std::string> ReadBytes(const fs::path& file, std::string& why) {
    std::ifstream in(file, std::ios::binary);
    std::string bytes;
    if (in) bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad() || !in.is_open()) {
        why = "cannot read " + file.filename().string() + ": " + std::strerror(errno);
        return std::nullopt;
    }
    return bytes;
}

bool WriteBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out.flush());
}

// The page size a store file's header gives, or 0 when the bytes are no SQLite file.
std::size_t PageSize(const std::string& bytes) {
    // The array's closing zero belongs to the signature, so sizeof makes the comparison cover all
    // 16 bytes.
    static constexpr char kMagic[] = "SQLite format 3";
    if (bytes.size() < 100 || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0) return 0;
    // The size is stored high byte first: 0x10 0x00 gives 4096. 65536 does not fit in two bytes,
    // so the format writes it as 1.
    const auto high = static_cast<unsigned char>(bytes[16]), low = static_cast<unsigned char>(bytes[17]);
    const std::size_t size = (high << 8 | low) == 1 ? 65536 : static_cast<std::size_t>(high << 8 | low);
    return size >= 512 && std::has_single_bit(size) ? size : 0;
}

// With 4096-byte pages, 10000 bytes leave a rest of 1808, so 2288 fill bytes bring them to 12288.
// `page` must not be 0.
std::string PaddedToPages(std::string bytes, std::size_t page, char fill) {
    if (const std::size_t rest = bytes.size() % page; rest != 0) bytes.append(page - rest, fill);
    return bytes;
}

PrefsSnapshot ReadOpen(PrefsDatabase& db) {
    PrefsSnapshot snapshot;
    std::size_t skipped = 0;
    bool empty = false;
    const bool sound = db.Sound(empty, snapshot.why);
    // A sound but empty file has no table to read, so it counts as whole without a query. An
    // unsound one is still read for what can be reached, and keeps the reason Sound gave.
    const bool whole = (sound && empty) || db.LoadReadable(snapshot.entries, skipped);
    snapshot.complete = sound && whole;
    if (sound && !whole) snapshot.why = "a damaged page stopped the reading";
    return snapshot;
}

PrefsSnapshot ReadImage(std::string bytes) {
    PrefsDatabase db;
    PrefsSnapshot snapshot;
    if (!db.OpenImage(std::move(bytes), snapshot.why)) return snapshot;
    return ReadOpen(db);
}

// A folder of our own under the system's temp folder, removed with its files.
class ScratchFolder {
public:
    ScratchFolder() {
        // mkdtemp writes the final name over the X's, so it needs a buffer of its own. If it
        // fails, the path stays empty, which ReadWithLog checks for.
        std::string pattern = (fs::temp_directory_path() / "vellora-prefs-XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code ec;
        if (!path_.empty()) fs::remove_all(path_, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
};

// The log holds the latest saves, and only SQLite can replay it, so file and log are copied
// to a folder of our own and opened there.
PrefsSnapshot ReadWithLog(std::string bytes, const std::string& log) {
    // Declared before the database so that it is destroyed after it: on every way out the
    // connection closes before its folder is removed.
    ScratchFolder scratch;
    const fs::path copy = scratch.Path() / "store";
    PrefsDatabase db;
    PrefsSnapshot snapshot;
    // SQLite looks for a log under the database's own name plus "-wal", so the two copies must
    // keep that pairing.
    if (!scratch.Path().empty() && WriteBytes(copy, bytes) && WriteBytes(fs::path(copy) += "-wal", log) &&
        db.OpenCopy(copy.string(), snapshot.why)) {
        snapshot = ReadOpen(db);
        db.Close();
        return snapshot;
    }
    // Without the log the file can still be read, but the newest saves may be absent, so the
    // result must not pass as complete.
    snapshot = ReadImage(std::move(bytes));
    snapshot.complete = false;
    snapshot.why = "its log could not be copied to be read";
    return snapshot;
}

bool SameValue(const PrefsValue& a, const PrefsValue& b) {
    if (a.index() != b.index()) return false;
    // Comparing bits lets a NaN match itself and keeps 0.0 apart from -0.0, which == would get
    // wrong both ways.
    if (const float* f = std::get_if<float>(&a)) {
        return std::bit_cast<std::uint32_t>(*f) == std::bit_cast<std::uint32_t>(std::get<float>(b));
    }
    return a == b;
}

void KeepRowsReadAlike(PrefsEntries& rows, const PrefsEntries& other) {
    std::erase_if(rows, [&](const auto& row) {
        const auto it = other.find(row.first);
        return it == other.end() || !SameValue(row.second.value, it->second.value);
    });
}

PrefsSnapshot ReadBothFills(const std::string& bytes, const std::string& log) {
    const std::size_t page = PageSize(bytes);
    auto read = [&](char fill) {
        std::string image = page ? PaddedToPages(bytes, page, fill) : bytes;
        return log.empty() ? ReadImage(std::move(image)) : ReadWithLog(std::move(image), log);
    };
    PrefsSnapshot snapshot = read('\0');
    // Whole pages need no filling, and without a known page size there is nothing to fill up to,
    // so one read is enough.
    if (page == 0 || bytes.size() % page == 0) return snapshot;
    KeepRowsReadAlike(snapshot.entries, read('\xff').entries);
    snapshot.complete = false;
    snapshot.why = "the file ends inside a page";
    return snapshot;
}

}  // namespace

PrefsSnapshot ReadPrefsSnapshot(const fs::path& file) {
    PrefsSnapshot snapshot;
    fs::path logFile = file;
    logFile += "-wal";
    std::error_code ec;
    const bool hasFile = fs::exists(file, ec), hasLog = fs::exists(logFile, ec);
    if (!hasFile && !hasLog) {
        snapshot.complete = true;
        return snapshot;
    }
    std::string why;
    // A log can exist without its file; empty bytes then stand for the file and the log is still
    // tried.
    const auto bytes = hasFile ? ReadBytes(file, why) : std::optional<std::string>(std::string());
    if (!bytes) {
        snapshot.why = why;
        return snapshot;
    }
    const auto log = hasLog ? ReadBytes(logFile, why) : std::optional<std::string>(std::string());
    snapshot = ReadBothFills(*bytes, log.value_or(std::string()));
    if (!log) {
        snapshot.complete = false;
        snapshot.why = why;
    }
    return snapshot;
}

PrefsSnapshot ReadPrefsImage(std::string bytes) { return ReadBothFills(bytes, std::string()); }

}  // namespace engine
