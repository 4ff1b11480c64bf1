#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

// The in-memory table of text files by path, through which the level editor hands its test
// level to the game scene. It lives as long as the program, survives scene loads and is never
// written to disk.
class ZKFile {
public:
    // A read of a path the table does not hold.
    class MissingEntryError : public std::out_of_range {
    public:
        explicit MissingEntryError(const std::string& path)
            : std::out_of_range("no file in the in-memory table at '" + path + "'"), path_(path) {}
        const std::string& Path() const { return path_; }

    private:
        std::string path_;
    };

    // Stores the text under the path, replacing what was there.
    static void WriteAllText(std::string_view path, std::string_view contents);
    static bool Exists(std::string_view path);
    // The stored text; throws MissingEntryError for a path the table does not hold.
    static std::string ReadAllText(std::string_view path);

    // Empties the table; for tests only, since the game never removes an entry.
    static void ClearForTests();

private:
    static inline std::map<std::string, std::string, std::less<>> m_FakeFileIO;
};
