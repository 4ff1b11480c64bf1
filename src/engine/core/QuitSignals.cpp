/*
 * Records SIGTERM and SIGINT in a lock-free flag that callers poll through Received.
 */
#include "engine/core/QuitSignals.h"

#include <atomic>
#include <csignal>

namespace engine {
namespace {

std::atomic<bool> received{false};
static_assert(std::atomic<bool>::is_always_lock_free, "set from a signal handler");

void OnSignal(int) { received.store(true, std::memory_order_relaxed); }

}  // namespace

void QuitSignals::Install() {
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    // SA_RESETHAND restores the default action per signal, so a second SIGINT ends the process;
    // SA_RESTART resumes interrupted system calls that allow it.
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

bool QuitSignals::Received() { return received.load(std::memory_order_relaxed); }

void QuitSignals::ResetForTests() { received.store(false, std::memory_order_relaxed); }

}  // namespace engine
