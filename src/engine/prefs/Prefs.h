#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// The saved preferences: whole numbers, numbers and texts by key in one SQLite file.
// Reads see every write at once; Save() makes all writes since the last Save durable in one
// transaction, so a crash leaves the store as it was before or after a Save, never between.
class Prefs {
public:
    // Opens (or creates) the store file; true when saves reach it. A damaged file (no database,
    // a failed check, cut off inside a page) is moved aside (kept next to it, named with
    // ".corrupt-<time>") and the rows that can still be read go into a fresh store. Any other
    // fault (no access, a read-only or full disk, an I/O error) leaves the file as it is: the
    // session runs on what could be read, every Save tries the file again, and the player is
    // told once, through PlayerNotice.
    static bool Open(const std::filesystem::path& file);
    // A store that lives in memory only, for unit tests.
    static void OpenInMemory();
    // Closes without saving: writes since the last Save are lost, as after a crash. Until the
    // next Open, reads give their defaults and Save keeps nothing.
    static void Close();
    // A session runs: after Open, whatever it found, or OpenInMemory.
    static bool IsOpen();
    // Saves reach the file (or the memory store) now.
    static bool IsWritable();
    static const std::filesystem::path& File();

    // `dataDir` if given, else $XDG_DATA_HOME/vellora, else ~/.local/share/vellora.
    static std::filesystem::path DefaultDirectory(const std::string& dataDir = "");
    static constexpr const char* kFileName = "prefs.sqlite";

    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static void Save();
};

}  // namespace engine
