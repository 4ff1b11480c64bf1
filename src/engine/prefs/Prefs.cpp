#include "engine/prefs/Prefs.h"

#include <pwd.h>
#include <unistd.h>

#include <bit>
#include <chrono>
#include <cstdlib>
#include <system_error>

#include "engine/log/Log.h"
#include "engine/prefs/PrefsDatabase.h"
#include "engine/prefs/PrefsEntries.h"
#include "engine/prefs/PrefsFileRescue.h"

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

PrefsOpenResult OpenAndLoad(const std::string& path, bool inMemory, std::string& why) {
    auto& s = S();
    const PrefsOpenResult result = s.db.Open(path, inMemory, why);
    if (result != PrefsOpenResult::Ok) return result;
    std::size_t skipped = 0;
    if (!s.db.Load(s.entries, skipped, why)) {
        s.db.Close(true);
        s.entries.clear();
        return PrefsOpenResult::Unusable;
    }
    if (skipped > 0) {
        Log::Warning("preferences: skipped " + std::to_string(skipped) + " entries of an unknown kind in " + path);
    }
    return PrefsOpenResult::Ok;
}

std::int64_t UnixNow() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

PrefsOpenResult RescueAndRetry(const fs::path& file, std::string& why) {
    const auto moved = MovePrefsFileAside(file, UnixNow());
    if (!moved) {
        why += "; it could not be moved aside either";
        return PrefsOpenResult::Unusable;
    }
    Log::Warning("preferences store " + file.string() + " could not be read (" + why + "); kept it as " +
                 moved->string() + " and started a fresh one");
    why.clear();
    return OpenAndLoad(file.string(), false, why);
}

fs::path HomeDirectory() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir && *entry->pw_dir) return entry->pw_dir;
    return ".";
}

}  // namespace

bool Prefs::Open(const fs::path& file) {
    Close();
    std::error_code ec;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    std::string why;
    PrefsOpenResult result = OpenAndLoad(file.string(), false, why);
    if (result == PrefsOpenResult::Unusable) result = RescueAndRetry(file, why);
    if (result != PrefsOpenResult::Ok) {
        if (ec) why += " (making its folder: " + ec.message() + ")";
        Log::Error("preferences store " + file.string() + " cannot be opened: " + why);
        return false;
    }
    S().file = file;
    return true;
}

void Prefs::OpenInMemory() {
    Close();
    std::string why;
    if (OpenAndLoad("", true, why) != PrefsOpenResult::Ok) Log::Error("preferences store in memory: " + why);
}

void Prefs::Close() {
    auto& s = S();
    s.db.Close();
    s.entries.clear();
    s.deleted.clear();
    s.clearAll = s.changed = false;
    s.file.clear();
}

bool Prefs::IsOpen() { return S().db.IsOpen(); }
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
    if (!s.db.IsOpen() || !s.changed) return;
    std::string why;
    // On failure everything stays marked, so the next Save tries the whole batch again.
    if (!s.db.Write(s.clearAll, s.deleted, s.entries, why)) {
        Log::Error("preferences were not saved: " + why);
        return;
    }
    for (auto& [key, entry] : s.entries) entry.dirty = false;
    s.deleted.clear();
    s.clearAll = s.changed = false;
}

}  // namespace engine
