#pragma once

#include "editor/BaseWindow.h"

namespace RunEdit {

// The captured log lines in their colours: errors and exceptions red, warnings yellow, the
// rest white.
class DebugLogWindow : public BaseWindow {
public:
    static constexpr float WindowWidth = 400.0f;
    static constexpr float WindowHeight = 400.0f;

    DebugLogWindow();
    void _DrawWindow(int index) override;
};

}  // namespace RunEdit
