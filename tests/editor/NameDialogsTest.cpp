/*
 * Drives the editor's create and rename dialogs with simulated taps and keys, and checks which
 * names they refuse, when a confirmed name takes effect and where the new tile or segment lands. A
 * test sets a dialog's fields if it needs any, opens it, steps a frame and then taps at fixed
 * screen points. The frame counts matter: a create is queued by the tap and runs on a later frame,
 * so a test can look, or step in, between the two.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "EditorFixture.h"
#include "editor/EditorWindows.h"

namespace editortest {
namespace {

using RunEdit::BaseWindow;
using RunEdit::CreateSegmentDialog;
using RunEdit::CreateTileDialog;
using RunEdit::RenameDialog;

// The name dialogs stand at (70, 405), 400 by 150, on the 540x960 screen: the name's field, then
// the button, lower by a line while a problem shows.
const glm::vec2 kNameField{270.0f, 457.0f};
const glm::vec2 kButton{110.0f, 508.0f};
// The problem's line moves the button down by 24, from 508 to 532, still above the dialog's lower
// edge at 405 + 150 = 555.
const glm::vec2 kButtonUnderProblem{110.0f, 532.0f};

class NameDialogsTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        StartEditor();
    }
    // Serves dialogs that need no field set beforehand; tests that give a target segment or an
    // original name do so before calling Open themselves.
    template <class T>
    std::shared_ptr<T> Opened() {
        auto dialog = BaseWindow::GetWindow<T>();
        dialog->Open();
        Frames(1);
        return dialog;
    }
    // Replaces the `length` characters of the field's text by `text`.
    void Retype(std::size_t length, const std::string& text) {
        Tap(kNameField, 2);
        // Backspace deletes what stands before the caret, so the caret goes to the end first. A
        // `length` shorter than the text keeps its start: Retype(1, "8") turns "New Segment 7"
        // into "New Segment 8".
        Play("0 key press End\n", 2);
        for (std::size_t i = 0; i < length; ++i) Press("Backspace", 2);
        if (!text.empty()) Type(text);
        Frames(1);
    }
};

TEST_F(NameDialogsTest, ANameIsRefusedWhenTakenOrWhenTheFilesCannotCarryIt) {
    ASSERT_NE(editor->CreateNewTile("Road"), nullptr);
    ASSERT_NE(editor->CreateNewSegment("Intro"), nullptr);
    const auto tiles = BaseWindow::GetWindow<CreateTileDialog>();
    const auto segments = BaseWindow::GetWindow<CreateSegmentDialog>();
    // A conflict and a problem are separate results: an empty name or one with a quote has a
    // problem text, yet IsConflicting stays false because no record holds it.
    struct Case {
        const char* name;
        bool tileTaken;
        const char* tileProblem;
    };
    const Case cases[] = {
        {"Road", true, "Name already in use."},
        {"road", false, ""},  // names differ by letter case
        {"Intro", false, ""},  // a segment's name is free for a tile
        {"", false, "A name cannot be empty."},
        {"Say \"hi\"", false, "A name cannot hold a double quote, a backslash or a control character."},
        {"back\\slash", false, "A name cannot hold a double quote, a backslash or a control character."},
        {"two\nlines", false, "A name cannot hold a double quote, a backslash or a control character."},
    };
    for (const Case& c : cases) {
        tiles->RunDuplicateCheck(c.name);
        EXPECT_EQ(tiles->IsConflicting(), c.tileTaken) << c.name;
        EXPECT_EQ(tiles->Problem(), c.tileProblem) << c.name;
    }
    segments->RunDuplicateCheck("Intro");
    EXPECT_EQ(segments->Problem(), "Name already in use.");
    segments->RunDuplicateCheck("Road");
    EXPECT_EQ(segments->Problem(), "");
}

TEST_F(NameDialogsTest, CreateSegmentSuggestsTheNextNumberAndCreatesOnTheNextFrame) {
    // The suggested number equals the count of segments, whatever their names. Seven segments give
    // 7, which the last one already uses.
    for (const char* name : {"A", "B", "C", "D", "E", "F", "New Segment 7"}) ASSERT_NE(editor->CreateNewSegment(name), nullptr);
    const auto dialog = Opened<CreateSegmentDialog>();
    EXPECT_EQ(dialog->Name(), "New Segment 7");
    EXPECT_TRUE(dialog->IsConflicting()) << "the suggestion is taken";
    // Four frames are more than a queued create needs, so the unchanged count of 7 shows a refusal
    // and not an action still waiting.
    Tap(kButtonUnderProblem, 4);
    EXPECT_EQ(editor->GetMasterSegmentList().size(), 7u);
    EXPECT_TRUE(dialog->IsOpen());

    Retype(1, "8");
    ASSERT_EQ(dialog->Name(), "New Segment 8");
    EXPECT_FALSE(dialog->IsConflicting());
    Tap(kButton, 2);
    EXPECT_EQ(editor->GetSegmentByName("New Segment 8"), nullptr) << "queued like every GUI action";
    Frames(1);
    const auto made = editor->GetSegmentByName("New Segment 8");
    ASSERT_NE(made, nullptr);
    ASSERT_EQ(editor->WorkspaceSegments().size(), 1u);
    EXPECT_EQ(editor->WorkspaceSegments()[0], made);
    EXPECT_FALSE(dialog->IsOpen());
}

TEST_F(NameDialogsTest, TheNameIsCheckedAgainWhenTheQueuedCreateRuns) {
    const auto dialog = Opened<CreateSegmentDialog>();
    ASSERT_EQ(dialog->Name(), "New Segment 0");
    // Two frames queue the create without running it, which leaves room to take the name before
    // the third.
    Tap(kButton, 2);
    // A record of that name arrives before the next frame (a download, say).
    ASSERT_NE(editor->CreateNewSegment("New Segment 0"), nullptr);
    Frames(1);
    EXPECT_EQ(editor->GetMasterSegmentList().size(), 1u);
    EXPECT_TRUE(editor->WorkspaceSegments().empty());
    EXPECT_TRUE(dialog->IsConflicting());
    EXPECT_TRUE(dialog->IsOpen());
}

TEST_F(NameDialogsTest, CreateTileGoesIntoTheSegmentItWasOpenedForOrTheWorkspace) {
    const auto segment = editor->CreateNewSegment("Intro");
    ASSERT_NE(segment, nullptr);
    auto dialog = BaseWindow::GetWindow<CreateTileDialog>();
    dialog->SegmentToAddTo = segment;
    dialog->Open();
    Frames(1);
    EXPECT_EQ(dialog->Name(), "New Tile 0");
    Tap(kButton, 3);
    ASSERT_EQ(segment->Tiles().size(), 1u);
    EXPECT_EQ(segment->Tiles()[0]->Data(), editor->GetTileByName("New Tile 0"));
    EXPECT_TRUE(editor->WorkspaceTiles().empty());

    // The same dialog is opened again, so the target from the first half is cleared to send this
    // tile to the workspace.
    dialog->SegmentToAddTo.reset();
    dialog->Open();
    Frames(1);
    EXPECT_EQ(dialog->Name(), "New Tile 1");
    Tap(kButton, 3);
    ASSERT_EQ(editor->WorkspaceTiles().size(), 1u);
    EXPECT_EQ(editor->WorkspaceTiles()[0]->Data(), editor->GetTileByName("New Tile 1"));
}

TEST_F(NameDialogsTest, RenameWaitsForTheStoreAndAnUnchangedNameDoesNothing) {
    ASSERT_NE(editor->CreateNewTile("Road"), nullptr);
    auto dialog = BaseWindow::GetWindow<RenameDialog>();
    dialog->IsTile = true;
    dialog->OriginalName = "Road";
    dialog->Open();
    Frames(1);
    EXPECT_EQ(dialog->NewName(), "Road");
    EXPECT_TRUE(dialog->Problem().empty()) << "no warning before anything is typed";
    // The check runs on the press and finds the record itself under "Road", so an unchanged name
    // is refused as taken.
    Tap(kButton, 3);
    EXPECT_TRUE(dialog->IsConflicting()) << "the record's own name";
    EXPECT_TRUE(dialog->IsOpen());

    Retype(4, "Lane");
    ASSERT_EQ(dialog->NewName(), "Lane");
    Tap(kButton, 3);
    EXPECT_FALSE(dialog->IsOpen());
    EXPECT_NE(editor->GetTileByName("Road"), nullptr) << "renamed only when the store confirms";
    // The store's confirmation is raised by hand here; the editor's own record changes its name in
    // response to this event, not to the button.
    REDataStore::Instance().OnRenameSuccess.Invoke("Road", "Lane", true);
    EXPECT_NE(editor->GetTileByName("Lane"), nullptr);

    // A segment's rename looks at the segments only.
    ASSERT_NE(editor->CreateNewSegment("Intro"), nullptr);
    dialog->IsTile = false;
    dialog->OriginalName = "Intro";
    dialog->RunDuplicateCheck("Lane");
    EXPECT_FALSE(dialog->IsConflicting());
    dialog->RunDuplicateCheck("Intro");
    EXPECT_TRUE(dialog->IsConflicting());
}

}  // namespace
}  // namespace editortest
