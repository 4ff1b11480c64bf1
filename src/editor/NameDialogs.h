#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "editor/BaseWindow.h"

class RESegmentInstance;

namespace RunEdit {

// A dialog that asks for the name of a tile or a segment. A name another record of its kind has
// is "Name already in use."; one the level files cannot carry (RENameRules) is refused with its
// reason. Its button acts at the start of the next frame, like every other GUI action, checking
// the name again then, and closes the dialog once the name is taken.
class NameDialog : public BaseWindow {
public:
    void RunDuplicateCheck(const std::string& name);
    bool IsConflicting() const { return m_IsConflicting; }
    // Why the name shown cannot be used, or empty.
    const std::string& Problem() const { return m_Problem; }

protected:
    explicit NameDialog(std::string title);

    // The name's field, the problem, and the button that acts on the name.
    void DrawNameDialog(int index, std::string& name, std::string_view action);
    void ClearProblem();
    // Some record of the dialog's kind has exactly this name.
    virtual bool IsTaken(const std::string& name) const = 0;
    // The dialog's action on a name that passed the checks.
    virtual void Act(const std::string& name) = 0;

    bool m_IsConflicting = false;

private:
    std::string m_Problem;
};

// Creates a segment in the workspace.
class CreateSegmentDialog : public NameDialog {
public:
    CreateSegmentDialog();
    void _DrawWindow(int index) override;
    // Offers "New Segment " + the number of segments.
    void Open() override;
    const std::string& Name() const { return m_NewSegmentName; }

private:
    bool IsTaken(const std::string& name) const override;
    void Act(const std::string& name) override;

    std::string m_NewSegmentName;
};

// Creates a tile in the workspace, or in the segment it was opened for.
class CreateTileDialog : public NameDialog {
public:
    CreateTileDialog();
    void _DrawWindow(int index) override;
    // Offers "New Tile " + the number of tiles; the opener sets SegmentToAddTo first.
    void Open() override;
    const std::string& Name() const { return m_NewSegmentName; }

    std::weak_ptr<RESegmentInstance> SegmentToAddTo;

private:
    bool IsTaken(const std::string& name) const override;
    void Act(const std::string& name) override;

    std::string m_NewSegmentName;  // the tile's name
};

// Asks the level store to rename a tile or a segment; the editor renames its record once the
// store confirms.
class RenameDialog : public NameDialog {
public:
    RenameDialog();
    void _DrawWindow(int index) override;
    // Offers OriginalName; the opener sets IsTile and OriginalName first.
    void Open() override;
    const std::string& NewName() const { return m_NewName; }

    bool IsTile = false;
    std::string OriginalName;

private:
    // The unchanged name is the record's own, so it is taken too.
    bool IsTaken(const std::string& name) const override;
    void Act(const std::string& name) override;

    std::string m_NewName;
};

}  // namespace RunEdit
