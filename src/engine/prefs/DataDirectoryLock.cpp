/*
 * Takes an exclusive flock on a file in the data directory and holds it for as long as fd_ stays
 * open.
 */
#include "engine/prefs/DataDirectoryLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace engine {

DataDirectoryLock::~DataDirectoryLock() { Release(); }

DataDirectoryLock::Result DataDirectoryLock::Acquire(const std::filesystem::path& directory, std::string& why) {
    // A second descriptor on the same file would conflict with our own lock, so the old one goes
    // first.
    Release();
    std::error_code ec;
    std::filesystem::create_directories(directory, ec);
    const std::string file = (directory / kFileName).string();
    // Close-on-exec keeps a started program from inheriting the descriptor and holding the lock
    // after we exit.
    int fd = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // A read-only folder still takes a lock on the file a copy made there before.
    if (fd < 0) fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        why = file + ": " + std::strerror(errno);
        return Result::NotAvailable;
    }
    int rc;
    do {
        rc = flock(fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc == 0) {
        fd_ = fd;
        return Result::Held;
    }
    // Saved first because close may change errno.
    const int error = errno;
    close(fd);
    why = file + ": " + std::strerror(error);
    return error == EWOULDBLOCK ? Result::HeldByAnother : Result::NotAvailable;
}

void DataDirectoryLock::Release() {
    if (fd_ < 0) return;
    close(fd_);
    fd_ = -1;
}

}  // namespace engine
