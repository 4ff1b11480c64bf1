#pragma once

#include <filesystem>
#include <string>

namespace engine {

// Keeps a data directory to one running copy of the game: two copies saving into one store
// would each write over the other's progress. The lock is the operating system's, on a file in
// the directory, so it goes with the process however that ends.
class DataDirectoryLock {
public:
    enum class Result {
        Held,            // this copy has the directory
        HeldByAnother,   // another copy is running with it
        NotAvailable,    // no lock can be had here (a read-only folder without a lock file)
    };
    static constexpr const char* kFileName = "vellora.lock";

    DataDirectoryLock() = default;
    ~DataDirectoryLock();
    DataDirectoryLock(const DataDirectoryLock&) = delete;
    DataDirectoryLock& operator=(const DataDirectoryLock&) = delete;

    // Makes the directory if needed and takes its lock; `why` says why none could be had.
    Result Acquire(const std::filesystem::path& directory, std::string& why);
    void Release();

private:
    int fd_ = -1;
};

}  // namespace engine
