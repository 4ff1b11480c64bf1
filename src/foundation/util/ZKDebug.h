#pragma once

#include <deque>
#include <exception>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/util/LogText.h"

// The game's and the level editor's log front end over the engine log: plain lines, warnings,
// errors, network failures and exception dumps, plus a list of recent lines kept by one scene
// component that it makes for itself.
class ZKDebug : public engine::Behaviour {
public:
    static constexpr int MAX_LOGS = 50;

    static void Log(std::string_view log);
    template <class T>
    static void Log(const T& output) {
        Log(std::string_view(ToLogText(output)));
    }
    template <class T>
    static void LogWarning(const T& output) {
        Warning(ToLogText(output));
    }
    template <class T>
    static void LogError(const T& output) {
        Error(ToLogText(output));
    }

    // A warning "[Network]" + the text when error is set; nothing otherwise.
    static void LogNetworkAction(std::string_view output, bool error);
    static void LogNetworkAction(std::string_view) {}
    static void LogUIAction(std::string_view) {}
    static void LogIOAction(std::string_view) {}
    static void LogUnitTest(std::string_view) {}

    // The exception at the exception level, then the outer dump and, when it carries one, the
    // dump of its nested exception, each after a header warning.
    static void DumpException(const std::exception& ex);
    // One error entry of five lines: message, type, source, stack trace and raising method.
    static void WriteExceptionInfo(const std::exception& ex);
    static std::string ExceptionInfo(const std::exception& ex);
    // The full name of the exception's type.
    static std::string TypeName(const std::exception& ex);

    // The component that keeps the recent lines, made on first use.
    static ZKDebug* Instance();

    // Appends a line to the kept list, dropping the oldest beyond MAX_LOGS.
    void AddLog(std::string_view log);
    const std::deque<std::string>& LogList() const { return m_LogList; }

private:
    static void Warning(const std::string& text);
    static void Error(const std::string& text);

    static inline engine::Ref<ZKDebug> m_Instance;
    std::deque<std::string> m_LogList;
};
