/*
 * Measures from construction on a steady clock; reading while running gives the time so far, and
 * Stop freezes it.
 */
#include "foundation/util/ZKStopWatchProfiler.h"

#include "foundation/util/ZKDebug.h"

ZKStopWatchProfiler::ZKStopWatchProfiler(std::string name) : m_Start(Clock::now()), m_Name(std::move(name)) {}

void ZKStopWatchProfiler::Stop() {
    // A second Stop keeps the first measurement and logs it again.
    if (m_Running) {
        m_Elapsed = Clock::now() - m_Start;
        m_Running = false;
    }
    ZKDebug::Log("Profiler Stopping [" + m_Name + "]: " + ToLogText(ElapsedMilliseconds()) + " ms");
}

float ZKStopWatchProfiler::ElapsedMilliseconds() const {
    const Clock::duration elapsed = m_Running ? Clock::now() - m_Start : m_Elapsed;
    return std::chrono::duration<float, std::milli>(elapsed).count();
}
