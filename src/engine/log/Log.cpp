/*
 * Writes log lines to stderr and keeps the newest ones in a ring for reading back. The level
 * helpers all go through Write, and one mutex guards the ring, its capacity and the echo flag, so
 * threads may log and read at once.
 */
#include "engine/log/Log.h"

#include <cstdio>

namespace engine {

std::mutex Log::mutex_;
std::deque<LogEntry> Log::ring_;
std::size_t Log::capacity_ = 1000;
bool Log::echo_ = true;

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }
void Log::Exception(std::string_view text) { Write(LogLevel::Exception, text); }

// Takes no lock: Write calls it while holding the mutex, which can't be locked twice by one
// thread.
const char* Log::LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
        case LogLevel::Exception: return "exception";
    }
    return "?";
}

void Log::Write(LogLevel level, std::string_view text) {
    std::lock_guard lock(mutex_);
    if (echo_) {
        // The explicit length is needed because a string_view need not end in a null.
        std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(text.size()), text.data());
    }
    // With no capacity the loop below would pop from an empty ring, since 0 >= 0 holds.
    if (capacity_ == 0) return;
    while (ring_.size() >= capacity_) ring_.pop_front();
    ring_.push_back({level, std::string(text)});
}

std::vector<LogEntry> Log::Recent() {
    std::lock_guard lock(mutex_);
    return {ring_.begin(), ring_.end()};
}

void Log::ClearRecent() {
    std::lock_guard lock(mutex_);
    ring_.clear();
}

bool Log::Contains(std::string_view fragment) {
    std::lock_guard lock(mutex_);
    for (const auto& entry : ring_) {
        if (entry.text.find(fragment) != std::string::npos) return true;
    }
    return false;
}

std::size_t Log::Capacity() {
    std::lock_guard lock(mutex_);
    return capacity_;
}

void Log::SetCapacity(std::size_t lines) {
    std::lock_guard lock(mutex_);
    // Shrinking drops the oldest lines at once.
    capacity_ = lines;
    while (ring_.size() > capacity_) ring_.pop_front();
}

void Log::SetEchoToStderr(bool echo) {
    std::lock_guard lock(mutex_);
    echo_ = echo;
}

bool Log::EchoToStderr() {
    std::lock_guard lock(mutex_);
    return echo_;
}

}  // namespace engine
