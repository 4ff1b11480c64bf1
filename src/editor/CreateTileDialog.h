#pragma once

#include <memory>
#include <string>

#include "editor/BaseWindow.h"

class RESegmentInstance;

namespace RunEdit {

// Asks for the name of a new tile and creates it in the workspace, or in the segment it was
// opened for. A name another tile has, or one the level files cannot carry, is refused here.
class CreateTileDialog : public BaseWindow {
public:
    CreateTileDialog();

    void _DrawWindow(int index) override;
    // Offers "New Tile " + the number of tiles; the opener sets SegmentToAddTo first.
    void Open() override;
    void RunDuplicateCheck(const std::string& name);

    std::weak_ptr<RESegmentInstance> SegmentToAddTo;
    const std::string& Name() const { return m_NewSegmentName; }
    bool IsConflicting() const { return m_IsConflicting; }

private:
    std::string m_NewSegmentName;
    bool m_IsConflicting = false;
    std::string m_Problem;
};

}  // namespace RunEdit
