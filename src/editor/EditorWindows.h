#pragma once
// Every kind of the editor's windows, for the toolbox and the inspectors that open them.

#include "editor/DebugLogWindow.h"
#include "editor/ExplorerWindows.h"
#include "editor/GlobalCoinSettingsWindow.h"
#include "editor/NameDialogs.h"
