#pragma once

#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <string>

namespace testsupport {

// How a child ran: what its body answered, or why it did not.
struct ChildResult {
    bool finished = false;  // the body returned
    std::string answer;
};

// Drops every capability of this process, so even root meets permission bits as the owner of
// its files does: a folder without write access stays read-only for it. True on success.
inline bool DropPrivileges() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2] = {};
    return syscall(SYS_capset, &header, data) == 0;
}

// Whether a file system's permission bits bind this process (they do not for root, whose
// capabilities pass them by), so a test can tell if it must drop its privileges.
inline bool PermissionBitsBind() { return geteuid() != 0; }

// Runs `body` in a forked child under the limits `setUp` puts on it, and hands back its answer.
// The child never returns to the test: it ends with _exit, so no test state is torn down twice.
inline ChildResult RunInChild(const std::function<bool()>& setUp, const std::function<std::string()>& body) {
    int fds[2];
    if (pipe(fds) != 0) return {};
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        if (!setUp()) _exit(2);
        const std::string answer = body();
        const bool written = write(fds[1], answer.data(), answer.size()) == static_cast<ssize_t>(answer.size());
        _exit(written ? 0 : 3);
    }
    close(fds[1]);
    ChildResult result;
    char buffer[4096];
    ssize_t n;
    while ((n = read(fds[0], buffer, sizeof buffer)) > 0) result.answer.append(buffer, static_cast<std::size_t>(n));
    close(fds[0]);
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid) return {};
    result.finished = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return result;
}

// A child whose files cannot grow past `bytes`, as on a full disk.
inline bool LimitFileSize(rlim_t bytes) {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{bytes, bytes};
    return setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

}  // namespace testsupport
