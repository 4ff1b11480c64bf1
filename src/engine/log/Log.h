#pragma once

#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error, Exception };

struct LogEntry {
    LogLevel level;
    std::string text;
};

// The game's log: every line goes to stderr (unless silenced) and into a bounded ring that
// in-game windows and tests can read back.
class Log {
public:
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Exception(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    static std::vector<LogEntry> Recent();
    static void ClearRecent();
    static bool Contains(std::string_view fragment);
    static std::size_t Capacity();
    static void SetCapacity(std::size_t lines);
    static void SetEchoToStderr(bool echo);
    static bool EchoToStderr();
    static const char* LevelName(LogLevel level);

private:
    static std::mutex mutex_;
    static std::deque<LogEntry> ring_;
    static std::size_t capacity_;
    static bool echo_;
};

}  // namespace engine
