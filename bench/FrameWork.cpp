/*
 * Counts the instructions run between Begin and End. The constructor picks the source once, and
 * the other methods branch on that choice. Under valgrind the processor's counter is not tried,
 * even if callgrind cannot be used either. Each End needs its own Begin before it, which notes the
 * counter's value or zeroes callgrind's totals.
 */
#include "FrameWork.h"

#include <fcntl.h>
#include <linux/perf_event.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define VELLORA_HAVE_CALLGRIND 1
#else
#define VELLORA_HAVE_CALLGRIND 0
#endif

namespace bench {

namespace {

int OpenInstructionCounter() {
    perf_event_attr attr{};
    attr.type = PERF_TYPE_HARDWARE;
    attr.size = sizeof(attr);
    attr.config = PERF_COUNT_HW_INSTRUCTIONS;
    attr.exclude_kernel = 1;
    attr.exclude_hv = 1;
    // Pid 0 and cpu -1 count the calling thread on whichever processor it runs. Counting starts at
    // once, since attr.disabled stays 0. A refusal by the kernel gives -1.
    return static_cast<int>(syscall(SYS_perf_event_open, &attr, 0, -1, -1, 0));
}

long long ReadCounter(int fd) {
    long long value = 0;
    // A short read counts as a failure too, and -1 cannot be mistaken for a count.
    return read(fd, &value, sizeof(value)) == static_cast<ssize_t>(sizeof(value)) ? value : -1;
}

bool UnderValgrind() {
#if VELLORA_HAVE_CALLGRIND
    return RUNNING_ON_VALGRIND != 0;
#else
    return false;
#endif
}

}  // namespace

FrameWork::FrameWork() {
    if (UnderValgrind()) {
        // The processor's counter would count valgrind's own work as well.
        if (const char* out = std::getenv("VELLORA_BENCH_CALLGRIND_OUT"); out && *out) {
            callgrindOut_ = out;
            // Only the variable's presence matters, so even "0" keeps the dumps.
            keepDumps_ = std::getenv("VELLORA_BENCH_CALLGRIND_KEEP") != nullptr;
            source_ = Source::Callgrind;
#if VELLORA_HAVE_CALLGRIND
            // Run with --instr-atstart=no, the warm-up before this goes at valgrind's own pace.
            CALLGRIND_START_INSTRUMENTATION;
#endif
        }
        return;
    }
    perfFd_ = OpenInstructionCounter();
    // The trial read matters: a descriptor that opens but gives no count leaves the source at
    // None, and the destructor still closes it.
    if (perfFd_ >= 0 && ReadCounter(perfFd_) >= 0) source_ = Source::Perf;
}

FrameWork::~FrameWork() {
    if (perfFd_ >= 0) close(perfFd_);
}

const char* FrameWork::SourceName() const {
    switch (source_) {
        case Source::Perf: return "perf";
        case Source::Callgrind: return "callgrind";
        case Source::None: break;
    }
    return "none";
}

void FrameWork::Begin() {
    if (source_ == Source::Perf) perfStart_ = ReadCounter(perfFd_);
#if VELLORA_HAVE_CALLGRIND
    // Zeroed here so that the dump End asks for holds this stretch alone.
    if (source_ == Source::Callgrind) CALLGRIND_ZERO_STATS;
#endif
}

long long FrameWork::End() {
    if (source_ == Source::Perf) return ReadCounter(perfFd_) - perfStart_;
#if VELLORA_HAVE_CALLGRIND
    if (source_ == Source::Callgrind) {
        CALLGRIND_DUMP_STATS;
        return ReadCallgrindDump();
    }
#endif
    return -1;
}

// Callgrind numbers its dumps from 1 and writes each one's total as its "summary:" line.
long long FrameWork::ReadCallgrindDump() {
    char path[4096];
    // Must keep step with callgrind's own numbering: with "/tmp/cg" the first dump is "/tmp/cg.1".
    // The number goes up even if the open below fails, and a dump requested elsewhere in the
    // program would put the two out of step.
    std::snprintf(path, sizeof(path), "%s.%d", callgrindOut_.c_str(), ++dumps_);
    const int fd = open(path, O_RDONLY);
    if (fd < 0) return -1;
    // The summary comes before the costs, within the first few hundred bytes.
    char head[8192];
    // One byte is held back for the terminator that strstr needs.
    const ssize_t got = read(fd, head, sizeof(head) - 1);
    close(fd);
    if (!keepDumps_) unlink(path);
    if (got <= 0) return -1;
    head[got] = '\0';
    // The leading newline matches the word only at the start of a line. The 10 below is the length
    // of this pattern, so "summary: 1234" yields 1234.
    const char* at = std::strstr(head, "\nsummary: ");
    return at ? std::strtoll(at + 10, nullptr, 10) : -1;
}

}  // namespace bench
