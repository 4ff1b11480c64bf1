#pragma once

#include <chrono>
#include <string>

// Times a stretch of code: made at its start, stopped at its end, when it logs the name and the
// milliseconds that went by.
class ZKStopWatchProfiler {
public:
    explicit ZKStopWatchProfiler(std::string name);

    // Logs "Profiler Stopping [name]: <ms> ms"; the watch does not run on after it.
    void Stop();
    float ElapsedMilliseconds() const;

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point m_Start;
    Clock::duration m_Elapsed{};
    bool m_Running = true;
    std::string m_Name;
};
