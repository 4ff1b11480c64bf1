#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace engine {

// Moves a store file that cannot be used, with its -wal and -shm companions, to
// "<file>.corrupt-<unixTime>" (plus "-<n>" if that name is taken) so the player keeps it.
// Returns the new name of the store file, or nothing if it could not be moved away.
std::optional<std::filesystem::path> MovePrefsFileAside(const std::filesystem::path& file,
                                                        std::int64_t unixTime);

}  // namespace engine
