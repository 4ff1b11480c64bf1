#pragma once

#include <string>

// One log line the editor captured for its log window.
struct RELog {
    // The log kinds, in the order the capture's callers number them.
    enum class Type { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

    Type LType = Type::Log;
    std::string Message;
};
