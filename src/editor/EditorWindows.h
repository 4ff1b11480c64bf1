#pragma once
// The editor's windows that REMain's toolbox and the inspectors open. The create-tile dialog is
// whole (CreateTileDialog.h); the others are placeholders of their kind that say in the log that
// they are not in this editor yet, so their openers stay wired.

#include <string>

#include "editor/BaseWindow.h"

namespace RunEdit {

class UnbuiltWindow : public BaseWindow {
public:
    explicit UnbuiltWindow(std::string title) { m_WindowName = std::move(title); }
    // Stays closed.
    void Open() override;
};

class CreateSegmentDialog : public UnbuiltWindow {
public:
    CreateSegmentDialog() : UnbuiltWindow("Create Segment") {}
};

class RenameDialog : public UnbuiltWindow {
public:
    RenameDialog() : UnbuiltWindow("Rename") {}
    bool IsTile = false;
    std::string OriginalName;
};

class DebugLogWindow : public UnbuiltWindow {
public:
    DebugLogWindow() : UnbuiltWindow("Logs") {}
};

class GlobalCoinSettingsWindow : public UnbuiltWindow {
public:
    GlobalCoinSettingsWindow() : UnbuiltWindow("Global Coin Settings") {}
};

class SegmentExplorerWindow : public UnbuiltWindow {
public:
    SegmentExplorerWindow() : UnbuiltWindow("Segment Explorer") {}
};

class TileExplorerWindow : public UnbuiltWindow {
public:
    TileExplorerWindow() : UnbuiltWindow("Tile Explorer") {}
};

}  // namespace RunEdit
