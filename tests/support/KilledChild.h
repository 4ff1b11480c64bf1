#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

// A child process for tests that kill a program in the middle of its work. `run(readyFd)` runs
// in the child and never returns; it writes one byte to readyFd once it is under way, and
// StartChild returns only then, so a kill that follows lands in the work, not in the start-up.
// None (-1) when the child could not start.
template <class Run>
pid_t StartChild(Run run) {
    int fds[2];
    if (pipe(fds) != 0) return -1;
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        run(fds[1]);
        _exit(0);
    }
    close(fds[1]);
    char ready = 0;
    const bool started = pid > 0 && read(fds[0], &ready, 1) == 1;
    close(fds[0]);
    if (!started && pid > 0) kill(pid, SIGKILL);
    return started ? pid : -1;
}

// Kills the child at once and waits for it; false when it had ended by itself.
inline bool KillChild(pid_t pid) {
    kill(pid, SIGKILL);
    int status = 0;
    return waitpid(pid, &status, 0) == pid && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

}  // namespace testsupport
