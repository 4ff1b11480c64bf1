/*
 * Drives the segment and tile explorers by taps and typing at fixed screen positions, then checks
 * their lists, their picks and the editor's workspace. Both windows show the editor's own master
 * lists, narrowed by a search, and act on a picked row through buttons at the bottom. Input takes
 * effect over frames, so the number of frames given to each tap matters. Deletion goes through the
 * data store: the button only asks, and the lists change when the store's response event is
 * raised.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "EditorFixture.h"
#include "editor/EditorWindows.h"
#include "engine/core/World.h"

namespace editortest {
namespace {

using RunEdit::BaseWindow;
using RunEdit::SegmentExplorerWindow;
using RunEdit::TileExplorerWindow;

// Where the explorers' controls stand on the 540x960 screen: the window at (75, 560), 270 by 400.
const glm::vec2 kSearchField{250.0f, 612.0f};
// A row is picked by a press on its text, so these stand near where the names begin.
const glm::vec2 kFirstSegmentName{170.0f, 646.0f};
const glm::vec2 kFirstTileName{100.0f, 646.0f};
// Distance between rows, added to the first row's position: the second segment is at y 646 + 30 =
// 676, the second tile at 646 + 24 = 670.
constexpr float kSegmentRowHeight = 30.0f;
constexpr float kTileRowHeight = 24.0f;
// The same point as the first tile's name: in the segment explorer the test flag stands there and
// the names begin further right.
const glm::vec2 kFirstToggle{100.0f, 646.0f};
const glm::vec2 kSegmentAdd{208.0f, 906.0f};
const glm::vec2 kTileAddToWorkspace{143.0f, 906.0f};
const glm::vec2 kTileAddToSegment{273.0f, 906.0f};
const glm::vec2 kDelete{208.0f, 934.0f};

// Tile records give their name as a field, other items through the hierarchy name, which may carry
// a mark such as "[DEV]". The branch has to be chosen at compile time, because `Name` is a method
// on a segment and the first branch would not compile for it.
template <class T>
std::vector<std::string> Names(const std::vector<std::shared_ptr<T>>& list) {
    std::vector<std::string> names;
    for (const auto& item : list) {
        if constexpr (std::is_same_v<T, RETileData>) {
            names.push_back(item->Name);
        } else {
            names.push_back(item->_GetHeirarchyName());
        }
    }
    return names;
}

class ExplorerWindowsTest : public EditorTest {
protected:
    // An editor with these segments and tiles in its master lists and an empty workspace.
    void StartWith(std::initializer_list<const char*> segments, std::initializer_list<const char*> tiles = {}) {
        // The editor has to exist before anything can be created in it. A failed ASSERT in this
        // loop leaves only this helper, not the test that called it.
        StartEditor();
        for (const char* name : segments) ASSERT_NE(editor->CreateNewSegment(name), nullptr);
        for (const char* name : tiles) ASSERT_NE(editor->CreateNewTile(name), nullptr);
    }
    std::shared_ptr<SegmentExplorerWindow> OpenSegments() {
        auto window = BaseWindow::GetWindow<SegmentExplorerWindow>();
        window->Open();
        Frames(1);
        return window;
    }
    std::shared_ptr<TileExplorerWindow> OpenTiles() {
        auto window = BaseWindow::GetWindow<TileExplorerWindow>();
        window->Open();
        Frames(1);
        return window;
    }
    // Replaces the search text by typing.
    void Search(const std::string& term, std::size_t typed) {
        Tap(kSearchField, 2);
        // `typed` is the number of characters already in the field, one Backspace for each. A
        // count that is too small would leave old text in front of the new term.
        for (std::size_t i = 0; i < typed; ++i) Press("Backspace", 2);
        if (!term.empty()) Type(term);
        Frames(2);
    }
};

TEST_F(ExplorerWindowsTest, TheSegmentSearchIsACaseSensitivePartOfTheHierarchyName) {
    StartWith({"Park Run", "Harbour", "City Park", "Parking"});
    // Changes the hierarchy name to "Harbour [DEV]" while the segment's own name stays "Harbour",
    // so the two can be told apart by the search.
    editor->GetSegmentByName("Harbour")->SetIsEditorDevVersion(true);
    const auto explorer = OpenSegments();
    struct Case {
        const char* term;
        std::vector<std::string> found;
    };
    const Case cases[] = {
        {"Park", {"Park Run", "City Park", "Parking"}},
        {"park", {}},
        {"DEV", {"Harbour [DEV]"}},  // the hierarchy name, not the record's
        {"ing", {"Parking"}},
    };
    // Follows what the field holds: 0 before the first case, then 4 for "Park", 4 for "park" and 3
    // for "DEV".
    std::size_t typed = 0;
    for (const Case& c : cases) {
        Search(c.term, typed);
        typed = std::string(c.term).size();
        EXPECT_EQ(explorer->SearchTerm(), c.term);
        EXPECT_EQ(Names(explorer->ShownList()), c.found) << c.term;
    }
    // An empty search shows the whole list again; the last result is kept but not shown.
    Search("", typed);
    EXPECT_EQ(explorer->SearchTerm(), "");
    EXPECT_EQ(Names(explorer->ShownList()).size(), 4u);
    // "Parking" was the only match for "ing", the last term that was not empty.
    EXPECT_EQ(Names(explorer->SearchList()), std::vector<std::string>{"Parking"});
}

TEST_F(ExplorerWindowsTest, TheTileSearchMatchesRecordNames) {
    StartWith({}, {"Road", "Broad Road", "Tunnel"});
    const auto explorer = OpenTiles();
    Search("Road", 0);
    EXPECT_EQ(Names(explorer->ShownList()), (std::vector<std::string>{"Road", "Broad Road"}));
    // A tile made meanwhile shows without reopening: the list is the editor's own.
    Search("", 4);
    ASSERT_NE(editor->CreateNewTile("Bridge"), nullptr);
    Frames(1);
    EXPECT_EQ(Names(explorer->ShownList()).back(), "Bridge");
}

TEST_F(ExplorerWindowsTest, ARowIsPickedOnTheNextFrameAndTheButtonsActOnlyOnAPick) {
    StartWith({"Intro", "Outro"});
    const auto explorer = OpenSegments();
    Tap(kSegmentAdd, 3);
    EXPECT_TRUE(editor->WorkspaceSegments().empty()) << "nothing picked";

    // One frame covers only the press on the second row, "Outro"; the pick is taken up in a later
    // frame.
    Tap(kFirstSegmentName + glm::vec2(0.0f, kSegmentRowHeight), 1);
    EXPECT_EQ(explorer->SelectedSegment(), nullptr) << "a pick waits for the next frame";
    Frames(2);
    ASSERT_EQ(explorer->SelectedSegment(), editor->GetSegmentByName("Outro"));
    Tap(kSegmentAdd, 3);
    ASSERT_EQ(editor->WorkspaceSegments().size(), 1u);
    EXPECT_EQ(editor->WorkspaceSegments()[0]->Name(), "Outro");

    // Reopening, or the editor's refresh, forgets the pick.
    BaseWindow::ReportRefreshRequired();
    // No frame is run in between, so the pick must be dropped within the report itself.
    EXPECT_EQ(explorer->SelectedSegment(), nullptr);
}

TEST_F(ExplorerWindowsTest, TheTestFlagMarksTheSegmentUnsavedAtOnce) {
    StartWith({"Intro"});
    const auto segment = editor->GetSegmentByName("Intro");
    // Cleared first, so that the flag checked at the end can only come from the toggle.
    segment->SetIsDirty(false);
    OpenSegments();
    // The press and the release: the flag is taken in the pass that sees the release.
    Tap(kFirstToggle, 2);
    EXPECT_TRUE(segment->ShouldTest());
    EXPECT_TRUE(segment->IsDirty());
}

TEST_F(ExplorerWindowsTest, TilesGoToTheWorkspaceOrToTheOneSelectedSegment) {
    StartWith({"Intro"}, {"Road", "Hill"});
    const auto segment = editor->GetSegmentByName("Intro");
    const auto explorer = OpenTiles();
    // The second row, y 646 + 24 = 670, is "Hill".
    Tap(kFirstTileName + glm::vec2(0.0f, kTileRowHeight), 3);
    ASSERT_EQ(explorer->SelectedTile(), editor->GetTileByName("Hill"));

    // Without exactly one segment selected, "Add To Segment" adds nothing.
    Tap(kTileAddToSegment, 3);
    EXPECT_TRUE(segment->Tiles().empty());
    editor->SetSelectedHeirarchyObject(segment);
    // With Control held, selecting the loose tile adds it to the segment already selected instead
    // of replacing it. The key is released again before the button is tapped.
    Play("0 key down LeftControl\n", 1);
    editor->SetSelectedHeirarchyObject(TileOf(enCellType::Run));
    Play("0 key up LeftControl\n", 1);
    Tap(kTileAddToSegment, 3);
    EXPECT_TRUE(segment->Tiles().empty()) << "two objects selected";

    // Control is up now, so this replaces both objects and leaves exactly one segment selected.
    editor->SetSelectedHeirarchyObject(segment);
    Tap(kTileAddToSegment, 3);
    ASSERT_EQ(segment->Tiles().size(), 1u);
    // The new tile object refers to the master list's record itself, so an edit to that record
    // shows in each tile made from it.
    EXPECT_EQ(segment->Tiles()[0]->Data(), editor->GetTileByName("Hill"));

    Tap(kTileAddToWorkspace, 3);
    Tap(kTileAddToWorkspace, 3);
    ASSERT_EQ(editor->WorkspaceTiles().size(), 2u) << "each press a tile object of its own";
    EXPECT_NE(editor->WorkspaceTiles()[0], editor->WorkspaceTiles()[1]);
}

TEST_F(ExplorerWindowsTest, ADeletedRecordLeavesTheSearchButStaysPicked) {
    StartWith({"Park Run", "City Park"}, {"Park Road"});
    const auto segments = OpenSegments();
    Search("Park", 0);
    Tap(kFirstSegmentName, 3);
    ASSERT_EQ(segments->SelectedSegment()->Name(), "Park Run");
    Tap(kDelete, 3);  // asks the store; nothing changes until it answers
    EXPECT_EQ(segments->SearchList().size(), 2u);

    REDataStore& store = REDataStore::Instance();
    // The second argument says whether a tile or a segment was deleted. Names may repeat across
    // the two kinds, so the explorer must look at it before dropping a name.
    store.OnDeleteResponse.Invoke("Park Run", true);  // a tile of that name: not this explorer's
    EXPECT_EQ(segments->SearchList().size(), 2u);
    store.OnDeleteResponse.Invoke("Park Run", false);
    EXPECT_EQ(Names(segments->SearchList()), std::vector<std::string>{"City Park"});
    // The explorer holds a share in the picked segment, which keeps it alive after the editor's
    // list has let it go.
    ASSERT_NE(segments->SelectedSegment(), nullptr);
    EXPECT_EQ(segments->SelectedSegment()->Name(), "Park Run");
    EXPECT_EQ(editor->GetSegmentByName("Park Run"), nullptr) << "the editor let go of it";

    // Both explorers stand at the same place on the screen, so this one must be closed before taps
    // are meant for the other.
    segments->_Close();
    const auto tiles = OpenTiles();
    Tap(kFirstTileName, 3);
    ASSERT_NE(tiles->SelectedTile(), nullptr);
    store.OnDeleteResponse.Invoke("Park Road", true);
    EXPECT_EQ(tiles->SelectedTile()->Name, "Park Road");
    EXPECT_EQ(editor->GetTileByName("Park Road"), nullptr);
}

TEST_F(ExplorerWindowsTest, AnExplorerOutlivingItsEditorShowsNothing) {
    StartWith({"Intro"}, {"Road"});
    const auto segments = OpenSegments();
    const auto tiles = OpenTiles();
    // The editor goes while the test still holds both windows. Drawing a frame and asking for the
    // lists must cope with having no editor, and `editor` must not be used after this.
    engine::World::Get().DestroyImmediate(editor->gameObject());
    Frames(1);
    EXPECT_TRUE(segments->ShownList().empty());
    EXPECT_TRUE(tiles->ShownList().empty());
}

}  // namespace
}  // namespace editortest
