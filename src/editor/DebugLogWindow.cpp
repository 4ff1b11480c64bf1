/*
 * Draws the log lines held in REMain::DebugLogs afresh on each draw, one label per line, inside a
 * scroll view. The window keeps no copy of them, only its scroll position.
 */
#include "editor/DebugLogWindow.h"

#include "editor/REMain.h"
#include "editor/RESettings.h"
#include "engine/gui/Gui.h"
#include "engine/render/Screen.h"
#include "leveldata/REUtility.h"

using engine::Gui;

namespace RunEdit {

namespace {

constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr glm::vec4 kYellow{1.0f, 0.92f, 0.016f, 1.0f};

glm::vec4 ColourOf(RELog::Type type) {
    // No default case, so a compiler can warn when a new log type is not handled here.
    switch (type) {
        case RELog::Type::Error:
        case RELog::Type::Exception:
            return kRed;
        case RELog::Type::Warning:
            return kYellow;
        case RELog::Type::Assert:
        case RELog::Type::Log:
            break;
    }
    return kWhite;
}

}  // namespace

DebugLogWindow::DebugLogWindow() {
    m_WindowName = "Logs";
    m_WindowRect = {RESettings::ToolboxWidth, static_cast<float>(engine::Screen::Height()) - WindowHeight, WindowWidth,
                    WindowHeight};
    m_DragAreaRect = {0.0f, 0.0f, WindowWidth - 25.0f, 28.0f};
    UpdateCloseButtonRect();
}

void DebugLogWindow::_DrawWindow(int index) {
    BaseWindow::_DrawWindow(index);
    Gui::BeginScrollView(m_ScrollVector, {}, &Gui::Skin().box);
    for (const RELog& line : REMain::DebugLogs) {
        Gui::SetColor(ColourOf(line.LType));
        REUtility::Label(line.Message);
    }
    // The colour set for the last line would otherwise carry over to whatever is drawn next.
    Gui::SetColor(kWhite);
    Gui::EndScrollView();
    // Must directly follow EndScrollView, as LastRect answers for the latest control.
    m_ScrollViewRect = Gui::LastRect();
}

}  // namespace RunEdit
