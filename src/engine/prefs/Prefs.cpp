#include "engine/prefs/Prefs.h"

#include <pwd.h>
#include <unistd.h>

#include <bit>
#include <chrono>
#include <cstdlib>
#include <system_error>

#include "engine/core/PlayerNotice.h"
#include "engine/log/Log.h"
#include "engine/prefs/PrefsDatabase.h"
#include "engine/prefs/PrefsEntries.h"
#include "engine/prefs/PrefsFileRescue.h"
#include "engine/prefs/PrefsSnapshot.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Reads come from `entries`; the file is only touched by Open and Save, so whatever happens
// between two Saves never reaches it.
struct Store {
    PrefsDatabase db;
    PrefsEntries entries;
    PrefsKeySet deleted;
    bool clearAll = false;
    bool changed = false;
    bool session = false;
    // `entries` began from everything the file held, so writing them can lose nothing.
    bool complete = true;
    // The file turned out to hold progress this session never read: it is never written.
    bool givenUp = false;
    bool told = false;
    bool failing = false;
    fs::path file;
};

Store& S() {
    static Store store;
    return store;
}

bool Same(int a, int b) { return a == b; }
// By bits, so that writing NaN again is no change and -0 after 0 is one.
bool Same(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }
bool Same(const std::string& a, std::string_view b) { return a == b; }

template <class T, class V>
void Put(std::string_view key, const V& value) {
    auto& s = S();
    auto it = s.entries.find(key);
    if (it == s.entries.end()) {
        s.entries.emplace(std::string(key), PrefsEntry{PrefsValue(std::in_place_type<T>, value), true});
    } else if (T* held = std::get_if<T>(&it->second.value)) {
        if (Same(*held, value)) return;
        *held = value;  // a text reuses its buffer
        it->second.dirty = true;
    } else {
        it->second.value.template emplace<T>(value);
        it->second.dirty = true;
    }
    s.changed = true;
}

template <class T>
const T* Find(std::string_view key) {
    const auto& entries = S().entries;
    const auto it = entries.find(key);
    return it == entries.end() ? nullptr : std::get_if<T>(&it->second.value);
}

// The player hears of a store that cannot be kept once a session, however often it fails.
void TellOnce(const std::string& text) {
    auto& s = S();
    s.failing = true;
    if (s.told) return;
    s.told = true;
    PlayerNotice::Tell(text);
}

void MarkAllDirty() {
    auto& s = S();
    for (auto& [key, entry] : s.entries) entry.dirty = true;
    s.changed = true;
}

bool LoadAll(std::string& why) {
    auto& s = S();
    std::size_t skipped = 0;
    if (!s.db.Load(s.entries, skipped, why)) {
        s.db.Close(true);
        s.entries.clear();
        return false;
    }
    if (skipped > 0) {
        Log::Warning("preferences: skipped " + std::to_string(skipped) + " entries of an unknown kind in " +
                     s.file.string());
    }
    return true;
}

std::int64_t UnixNow() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

PrefsOpenResult OpenFile(std::string& why) {
    std::error_code ec;
    if (S().file.has_parent_path()) fs::create_directories(S().file.parent_path(), ec);
    const PrefsOpenResult result = S().db.Open(S().file.string(), false, why);
    if (result != PrefsOpenResult::Ok && ec) why += " (making its folder: " + ec.message() + ")";
    return result;
}

void TellCannotSave(const std::string& why) {
    TellOnce("Progress could not be saved to " + S().file.string() + " (" + why + "); the game keeps trying.");
}

// The session goes on with what could be read; the file stays exactly as it is.
bool RunOnSnapshot(PrefsSnapshot snapshot, const std::string& why) {
    auto& s = S();
    s.entries = std::move(snapshot.entries);
    s.complete = snapshot.complete;
    if (!s.complete) {
        TellOnce("Saved progress in " + s.file.string() + " could not be read in full (" + why + "; " +
                 snapshot.why + "): it is left as it is, and this session's progress may not be kept.");
    } else if (!s.entries.empty()) {
        TellOnce("Saved progress cannot be written to " + s.file.string() + " (" + why +
                 "): it is shown as it was saved, and the game keeps trying to save.");
    } else {
        TellCannotSave(why);
    }
    return false;
}

void WarnKeptAside(const fs::path& moved, const std::string& why) {
    Log::Warning("preferences store " + S().file.string() + " could not be read (" + why + "); kept it as " +
                 moved.string() + " and carried " + std::to_string(S().entries.size()) +
                 " readable entries into a fresh one");
}

// A damaged file is kept aside as it was; what can still be read of it starts the fresh store.
bool Rescue(const std::string& why) {
    auto& s = S();
    PrefsSnapshot snapshot = ReadPrefsSnapshot(s.file);
    const auto moved = MovePrefsFileAside(s.file, UnixNow());
    if (!moved) {
        snapshot.complete = false;
        return RunOnSnapshot(std::move(snapshot), why + "; it could not be moved aside either");
    }
    s.entries = std::move(snapshot.entries);
    MarkAllDirty();
    WarnKeptAside(*moved, why);
    std::string error;
    if (OpenFile(error) != PrefsOpenResult::Ok) {
        s.complete = false;
        TellCannotSave(error);
        return false;
    }
    Prefs::Save();
    return true;
}

// Before a session that could not read the whole file writes to it, the file must hold
// nothing the session would write over.
bool SafeToWrite() {
    auto& s = S();
    if (s.complete) return true;
    PrefsEntries held;
    std::size_t skipped = 0;
    std::string why;
    if (s.db.Load(held, skipped, why) && held.empty() && skipped == 0) {
        MarkAllDirty();
        s.complete = true;
        return true;
    }
    s.db.Close(true);
    s.givenUp = true;
    Log::Warning("preferences store " + s.file.string() +
                 " holds progress this session could not read; it stays as it is and this session is not saved");
    return false;
}

// Each Save after a failed open tries the file again.
bool Reattach() {
    auto& s = S();
    if (s.givenUp || s.file.empty()) return false;
    std::string why;
    PrefsOpenResult result = OpenFile(why);
    // A session that read all that could be read replaces a damaged file; one that could not
    // leaves it for the next launch to rescue.
    if (result == PrefsOpenResult::Damaged && s.complete) {
        if (const auto moved = MovePrefsFileAside(s.file, UnixNow())) {
            MarkAllDirty();
            WarnKeptAside(*moved, why);
            result = OpenFile(why);
        }
    }
    if (result != PrefsOpenResult::Ok) {
        TellCannotSave(why);
        return false;
    }
    return SafeToWrite();
}

fs::path HomeDirectory() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir && *entry->pw_dir) return entry->pw_dir;
    return ".";
}

}  // namespace

bool Prefs::Open(const fs::path& file) {
    Close();
    auto& s = S();
    s.session = true;
    s.file = file;
    std::string why;
    const PrefsOpenResult result = OpenFile(why);
    if (result == PrefsOpenResult::Ok && LoadAll(why)) return true;
    if (result == PrefsOpenResult::Damaged) return Rescue(why);
    return RunOnSnapshot(ReadPrefsSnapshot(file), why);
}

void Prefs::OpenInMemory() {
    Close();
    S().session = true;
    std::string why;
    if (S().db.Open("", true, why) != PrefsOpenResult::Ok) Log::Error("preferences store in memory: " + why);
}

void Prefs::Close() {
    auto& s = S();
    s.db.Close();
    s.entries.clear();
    s.deleted.clear();
    s.clearAll = s.changed = s.session = s.givenUp = s.told = s.failing = false;
    s.complete = true;
    s.file.clear();
}

bool Prefs::IsOpen() { return S().session; }
bool Prefs::IsWritable() { return S().db.IsOpen(); }
const fs::path& Prefs::File() { return S().file; }

fs::path Prefs::DefaultDirectory(const std::string& dataDir) {
    if (!dataDir.empty()) return dataDir;
    // A relative XDG_DATA_HOME is to be ignored, as the base directory rules ask.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && fs::path(xdg).is_absolute()) {
        return fs::path(xdg) / "vellora";
    }
    return HomeDirectory() / ".local" / "share" / "vellora";
}

int Prefs::GetInt(std::string_view key, int defaultValue) {
    const int* value = Find<int>(key);
    return value ? *value : defaultValue;
}

float Prefs::GetFloat(std::string_view key, float defaultValue) {
    const float* value = Find<float>(key);
    return value ? *value : defaultValue;
}

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

void Prefs::SetInt(std::string_view key, int value) { Put<int>(key, value); }
void Prefs::SetFloat(std::string_view key, float value) { Put<float>(key, value); }
void Prefs::SetString(std::string_view key, std::string_view value) { Put<std::string>(key, value); }

bool Prefs::HasKey(std::string_view key) { return S().entries.find(key) != S().entries.end(); }

void Prefs::DeleteKey(std::string_view key) {
    auto& s = S();
    const auto it = s.entries.find(key);
    if (it == s.entries.end()) return;
    auto node = s.entries.extract(it);
    // After DeleteAll the table is emptied on Save anyway.
    if (!s.clearAll) s.deleted.insert(std::move(node.key()));
    s.changed = true;
}

void Prefs::DeleteAll() {
    auto& s = S();
    s.entries.clear();
    s.deleted.clear();
    s.clearAll = s.changed = true;
}

void Prefs::Save() {
    auto& s = S();
    if (!s.session || !s.changed) return;
    if (!s.db.IsOpen() && !Reattach()) return;
    std::string why;
    // On failure everything stays marked, so the next Save tries the whole batch again.
    if (!s.db.Write(s.clearAll, s.deleted, s.entries, why)) {
        TellCannotSave(why);
        return;
    }
    for (auto& [key, entry] : s.entries) entry.dirty = false;
    s.deleted.clear();
    s.clearAll = s.changed = false;
    if (s.failing) Log::Info("preferences: saved to " + s.file.string() + " again");
    s.failing = false;
}

}  // namespace engine
