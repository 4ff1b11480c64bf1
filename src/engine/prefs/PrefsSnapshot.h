#pragma once

#include <filesystem>
#include <string>

#include "engine/prefs/PrefsEntries.h"

namespace engine {

// What a store file holds, read from a private copy: neither a read-only folder, a full disk nor
// damage stands in the way, and nothing next to the file changes. A file cut off inside a page
// is read twice, its missing end filled once with zeros and once with ones; only rows that read
// the same both times are kept, so no row comes back with part of its key or value made up.
struct PrefsSnapshot {
    PrefsEntries entries;
    // Every row was read and nothing was found damaged: `entries` is all the file holds.
    bool complete = false;
    std::string why;  // when not complete
};

// The store at `file` with its write-ahead log. A file that is not there reads as complete
// and empty.
PrefsSnapshot ReadPrefsSnapshot(const std::filesystem::path& file);
// The bytes of a store file without a log, e.g. for the decoding's fuzz target.
PrefsSnapshot ReadPrefsImage(std::string bytes);

}  // namespace engine
