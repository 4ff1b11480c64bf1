#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Text files on disk that are replaced whole or not at all: each text goes to a file beside its
// target first and is renamed over the target only once it is written completely, so a failed
// or interrupted write never leaves half a file.
class AtomicTextFile {
public:
    using Entry = std::pair<std::filesystem::path, std::string_view>;

    // Writes one file into a folder that exists. False, with the reason in why when given, when
    // it could not be written.
    static bool Write(const std::filesystem::path& path, std::string_view text, std::string* why = nullptr);
    // Writes every file before renaming any, so files that belong together are replaced together
    // unless a rename itself fails; why names the first file that failed and says why.
    static bool WriteAll(const std::vector<Entry>& files, std::string* why = nullptr);
    // The whole text of a regular file; none when there is no such file or it cannot be read.
    static std::optional<std::string> Read(const std::filesystem::path& path);
};
