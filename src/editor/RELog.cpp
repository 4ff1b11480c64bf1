// REMain's capture of log lines for the log window.
#include "editor/BaseWindow.h"
#include "editor/EditorWindows.h"
#include "editor/REMain.h"
#include "editor/RESettings.h"

void REMain::DebugLogCallback(const std::string& condition, const std::string& stackTrace, RELog::Type type) {
    const bool exception = type == RELog::Type::Exception;
    // Only an exception keeps its stack trace, after a line break; for the other kinds it is
    // dropped.
    DebugLogs.push_back(RELog{type, exception ? condition + "\n" + stackTrace : condition});
    // Lines are captured without a running editor too, but the window opens only when there is
    // one.
    if ((exception || type == RELog::Type::Error) && Instance()) RunEdit::BaseWindow::GetWindow<RunEdit::DebugLogWindow>()->Open();
    while (DebugLogs.size() > static_cast<std::size_t>(RESettings::MaxDebugLogs)) DebugLogs.pop_front();
}
