/*
 * Answers an attempt to open an unbuilt window with a warning alone.
 */
#include "editor/EditorWindows.h"

#include "foundation/util/ZKDebug.h"

namespace RunEdit {

void UnbuiltWindow::Open() { ZKDebug::LogWarning("The window \"" + m_WindowName + "\" is not in this editor yet."); }

}  // namespace RunEdit
