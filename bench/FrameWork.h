#pragma once

#include <string>

// The instructions one stretch of a benchmark executes: a measure of a frame's work that other
// programs on the machine cannot change, as they change its wall-clock time. Counted by the
// processor's own counter where the kernel offers it; otherwise, when the benchmark runs under
// callgrind with VELLORA_BENCH_CALLGRIND_OUT set to the file given to --callgrind-out-file,
// from a callgrind dump per stretch (read back and removed at once, or kept when
// VELLORA_BENCH_CALLGRIND_KEEP is set, for a look at what the slow stretches spend it on).
// Made after the warm-up: under callgrind it starts the instrumentation, so a run with
// --instr-atstart=no spends no time counting the warm-up.
namespace bench {

class FrameWork {
public:
    FrameWork();
    ~FrameWork();
    FrameWork(const FrameWork&) = delete;
    FrameWork& operator=(const FrameWork&) = delete;

    // Whether counts can be had at all; "perf", "callgrind" or "none".
    bool Available() const { return source_ != Source::None; }
    const char* SourceName() const;
    void Begin();
    // Instructions since Begin, or -1 when none can be had.
    long long End();

private:
    enum class Source { None, Perf, Callgrind };
    long long ReadCallgrindDump();

    Source source_ = Source::None;
    int perfFd_ = -1;
    long long perfStart_ = 0;
    std::string callgrindOut_;
    bool keepDumps_ = false;
    int dumps_ = 0;
};

}  // namespace bench
