#include "engine/prefs/PrefsFileRescue.h"

#include <string>
#include <system_error>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kCompanions[] = {"-wal", "-shm"};

fs::path WithSuffix(const fs::path& file, const std::string& suffix) {
    fs::path result = file;
    result += suffix;
    return result;
}

bool AnyExists(const fs::path& file) {
    std::error_code ec;
    if (fs::exists(fs::symlink_status(file, ec))) return true;
    for (const char* companion : kCompanions) {
        if (fs::exists(fs::symlink_status(WithSuffix(file, companion), ec))) return true;
    }
    return false;
}

fs::path FreeName(const fs::path& file, std::int64_t unixTime) {
    const fs::path base = WithSuffix(file, ".corrupt-" + std::to_string(unixTime));
    fs::path name = base;
    for (int n = 1; AnyExists(name); ++n) name = WithSuffix(base, "-" + std::to_string(n));
    return name;
}

// A log left behind would be replayed into the fresh store, so if it cannot be moved it must go.
bool MoveOrRemove(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(from, ec))) return true;
    fs::rename(from, to, ec);
    if (!ec) return true;
    return fs::remove(from, ec) && !ec;
}

}  // namespace

std::optional<fs::path> MovePrefsFileAside(const fs::path& file, std::int64_t unixTime) {
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(file, ec))) return std::nullopt;
    const fs::path target = FreeName(file, unixTime);
    // The companions go first: a crash half way then leaves the damaged file in place, to be
    // moved again next time, rather than a fresh store beside an old log.
    for (const char* companion : kCompanions) {
        if (!MoveOrRemove(WithSuffix(file, companion), WithSuffix(target, companion))) return std::nullopt;
    }
    fs::rename(file, target, ec);
    if (ec) return std::nullopt;
    return target;
}

}  // namespace engine
