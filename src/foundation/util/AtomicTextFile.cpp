/*
 * Replaces text files by way of a temporary neighbour: the bytes go to a file beside the target,
 * and a rename then puts that file in the target's place. Write runs the two phases for one file,
 * while WriteAll finishes the first phase for its whole list before it starts the second. A write
 * or rename that fails removes the temporary file it was working on and returns false.
 */
#include "foundation/util/AtomicTextFile.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace {

// Appends to the file name itself, so "a.txt" gives "a.txt.writing" in the same folder, which
// keeps the rename within one folder.
std::filesystem::path Beside(const std::filesystem::path& path) {
    std::filesystem::path temporary = path;
    temporary += ".writing";
    return temporary;
}

bool Fail(std::string* why, std::string text) {
    if (why) *why = std::move(text);
    return false;
}

void RemoveQuietly(const std::filesystem::path& path) {
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
}

bool WriteBeside(const std::filesystem::path& path, std::string_view text, std::string* why) {
    const std::filesystem::path temporary = Beside(path);
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) return Fail(why, "the file cannot be opened for writing");
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Pushes the buffered bytes out now, so a full disk shows in the stream's state before the
    // rename.
    out.flush();
    if (!out) {
        out.close();
        RemoveQuietly(temporary);
        return Fail(why, "the file could not be written completely");
    }
    return true;
}

bool RenameOver(const std::filesystem::path& path, std::string* why) {
    std::error_code ec;
    std::filesystem::rename(Beside(path), path, ec);
    if (!ec) return true;
    RemoveQuietly(Beside(path));
    return Fail(why, "the finished file could not take the place of the old one");
}

}  // namespace

bool AtomicTextFile::Write(const std::filesystem::path& path, std::string_view text, std::string* why) {
    return WriteBeside(path, text, why) && RenameOver(path, why);
}

bool AtomicTextFile::WriteAll(const std::vector<Entry>& files, std::string* why) {
    std::string reason;
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (WriteBeside(files[i].first, files[i].second, &reason)) continue;
        // No target has been touched yet, so dropping the earlier neighbours undoes everything;
        // with i = 2 those of files 0 and 1 go.
        for (std::size_t j = 0; j < i; ++j) RemoveQuietly(Beside(files[j].first));
        return Fail(why, files[i].first.string() + ": " + reason);
    }
    bool ok = true;
    for (const auto& entry : files) {
        if (RenameOver(entry.first, &reason)) continue;
        // Only the first failure reaches why, and the loop still renames the remaining files.
        if (ok) Fail(why, entry.first.string() + ": " + reason);
        ok = false;
    }
    return ok;
}

std::optional<std::string> AtomicTextFile::Read(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return text;
}
