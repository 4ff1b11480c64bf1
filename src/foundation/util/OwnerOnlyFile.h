#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Small secret files (access tokens) that only their owner may read. A file that others can read
// or write, that belongs to someone else, that is a link or not a regular file, or that is
// larger than a secret needs is refused, so a token set by someone else or seen by others is
// never taken.
class OwnerOnlyFile {
public:
    static constexpr std::size_t MaxBytes = 4096;

    // The file's text without its trailing line breaks and blanks; none, with the reason in why
    // (which never quotes the file), when it is refused or cannot be read.
    static std::optional<std::string> Read(const std::filesystem::path& path, std::string* why = nullptr);
    // Creates the file, readable and writable by its owner alone; false when it exists already
    // or cannot be written.
    static bool Create(const std::filesystem::path& path, std::string_view text, std::string* why = nullptr);
};
