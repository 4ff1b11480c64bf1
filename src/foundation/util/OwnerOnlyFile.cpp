/*
 * Reads and creates small files that belong to one user alone, using POSIX descriptors. Read opens
 * the file first, then checks type, owner, mode and size on that descriptor before it takes any
 * bytes. Create makes a new file, fixes its mode and only then writes the text. Both report a
 * failure through why.
 */
#include "foundation/util/OwnerOnlyFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

bool Fail(std::string* why, std::string text) {
    if (why) *why = std::move(text);
    return false;
}

// Closes the descriptor on every way out.
struct Descriptor {
    int fd;
    ~Descriptor() {
        // A failed open leaves -1 here, which must not be closed. The struct is built in place and
        // not copied, since a copy would close the same descriptor twice.
        if (fd >= 0) ::close(fd);
    }
};

}  // namespace

// O_NONBLOCK keeps the open from waiting on a pipe that has no writer; the regular-file check then
// turns the pipe away.
std::optional<std::string> OwnerOnlyFile::Read(const std::filesystem::path& path, std::string* why) {
    // Opened before it is looked at, so the checks are of the file that is read.
    const Descriptor file{::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK)};
    if (file.fd < 0) {
        Fail(why, errno == ELOOP ? "it is a symbolic link" : std::string("it cannot be opened: ") + std::strerror(errno));
        return std::nullopt;
    }
    struct stat info{};
    if (::fstat(file.fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        Fail(why, "it is not a regular file");
        return std::nullopt;
    }
    if (info.st_uid != ::geteuid()) {
        Fail(why, "it belongs to another user");
        return std::nullopt;
    }
    // Any group or other bit refuses the file: mode 640 leaves 040 after the mask, while 600
    // leaves 0.
    if ((info.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
        Fail(why, "others may read or change it (it must be readable by its owner alone, mode 600)");
        return std::nullopt;
    }
    if (static_cast<std::size_t>(info.st_size) > MaxBytes) {
        Fail(why, "it is larger than " + std::to_string(MaxBytes) + " bytes");
        return std::nullopt;
    }
    // One byte more than the limit tells a full file from one too large: 4096 bytes pass, and a
    // 4097th is caught after the loop. The size checked above may have changed since, so the count
    // of bytes read decides.
    std::string text(MaxBytes + 1, '\0');
    std::size_t length = 0;
    while (length < text.size()) {
        const ssize_t got = ::read(file.fd, text.data() + length, text.size() - length);
        // A signal interrupted the read before any data came, so it is simply tried again.
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            Fail(why, std::string("it cannot be read: ") + std::strerror(errno));
            return std::nullopt;
        }
        if (got == 0) break;
        length += static_cast<std::size_t>(got);
    }
    if (length > MaxBytes) {
        Fail(why, "it is larger than " + std::to_string(MaxBytes) + " bytes");
        return std::nullopt;
    }
    text.resize(length);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ' || text.back() == '\t')) {
        text.pop_back();
    }
    return text;
}

bool OwnerOnlyFile::Create(const std::filesystem::path& path, std::string_view text, std::string* why) {
    // O_EXCL makes the open fail when the name is taken, so an existing file is not overwritten.
    const Descriptor file{::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR)};
    if (file.fd < 0) return Fail(why, std::string("it cannot be created: ") + std::strerror(errno));
    // The mode asked for above is narrowed by the umask only, never widened; this makes it exact.
    if (::fchmod(file.fd, S_IRUSR | S_IWUSR) != 0) return Fail(why, std::string("its mode cannot be set: ") + std::strerror(errno));
    // write may take fewer bytes than asked, so each round goes on from where the last one
    // stopped.
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t put = ::write(file.fd, text.data() + written, text.size() - written);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) {
            ::unlink(path.c_str());
            return Fail(why, std::string("it cannot be written: ") + std::strerror(errno));
        }
        written += static_cast<std::size_t>(put);
    }
    return true;
}
