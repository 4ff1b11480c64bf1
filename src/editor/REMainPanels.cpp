// REMain's GUI pass: the toolbox, the workspace hierarchy, the selection's inspector, the
// poly-count warning, the test-run panel and the open windows.
#include <chrono>
#include <cstdio>
#include <ctime>

#include "editor/BaseWindow.h"
#include "editor/EditorWindows.h"
#include "editor/REBaseInstance.h"
#include "editor/REMain.h"
#include "editor/RESegmentInstance.h"
#include "editor/RESettings.h"
#include "editor/RETileInstance.h"
#include "engine/gui/Gui.h"
#include "engine/render/Screen.h"
#include "leveldata/REUtility.h"

using engine::Gui;
using engine::GuiRect;
using engine::GuiSize;
using RunEdit::BaseWindow;

namespace {

// Draws the editor's panels on each GUI pass outside a test run, with the open windows last.
// Buttons either open a window, save or load directly, or queue the start of a test, which Update
// runs before its other work. An inspector that reports use sets a flag that Update and the camera
// read on the next frame to ignore scene picks and the wheel. The test panel shares its speed
// value with the comma and period keys.
constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr glm::vec4 kYellow{1.0f, 0.92f, 0.016f, 1.0f};
constexpr float kMargin = 8.0f;

// The date and time of the last download, as the machine writes them.
std::string DateTimeText(engine::Clock::TimePoint when) {
    const std::time_t t = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
    // Writes into the local struct rather than the static one that std::localtime shares between
    // callers.
    localtime_r(&t, &local);
    char text[64];
    std::strftime(text, sizeof text, "%x %X", &local);
    return text;
}

bool PointerIn(const GuiRect& rect) { return rect.Contains(Gui::PointerPosition()); }

}  // namespace

void REMain::OnGUI() {
    if (IsInTestingMode) return;
    DrawToolbox();
    DrawHierarchy();
    if (!m_SelectedHierarchyObjects.empty()) {
        // With several objects selected, the inspector shows the last in the list. The copy keeps
        // that object alive if drawing it changes the selection.
        const std::shared_ptr<REBaseInstance> shown = m_SelectedHierarchyObjects.back();
        DrawInspectorWindow(shown.get());
    }
    DrawPolyCountWarning();
    DrawTestPanel();
    BaseWindow::DrawAllWindows();
}

bool REMain::DrawToolbox() {
    const GuiRect area = RESettings::ToolboxRect();
    const GuiSize wide{area.width - 12.0f, 0.0f};
    const engine::GuiStyle* small = &RESettings::CompactButtonStyle();
    Gui::BeginArea(area, &Gui::Skin().box);
    if (Gui::Button("New Seg.", small, wide)) BaseWindow::GetWindow<RunEdit::CreateSegmentDialog>()->Open();
    if (Gui::Button("New Tile", small, wide)) {
        const auto dialog = BaseWindow::GetWindow<RunEdit::CreateTileDialog>();
        // Clears a segment left from an earlier use of the dialog, so a tile made from the toolbox
        // is not tied to it.
        dialog->SegmentToAddTo.reset();
        dialog->Open();
    }
    Gui::Space(24.0f);
    // True also uploads the changed records, besides writing the files.
    if (Gui::Button("Save", small, wide)) Save(LevelDataFileName, true);
    if (Gui::Button("Load", small, wide)) Load(TempFileName);
    Gui::Space(24.0f);
    if (Gui::Button("Coin Sett.", small, wide)) BaseWindow::GetWindow<RunEdit::GlobalCoinSettingsWindow>()->Open();
    Gui::Space(24.0f);
    if (Gui::Button("Segments", small, wide)) BaseWindow::GetWindow<RunEdit::SegmentExplorerWindow>()->Open();
    if (Gui::Button("Tiles", small, wide)) BaseWindow::GetWindow<RunEdit::TileExplorerWindow>()->Open();
    Gui::Space(24.0f);
    // Queued rather than called, so the test does not start halfway through a GUI pass with areas
    // still open.
    if (Gui::Button("Test", small, wide)) PendingGUIOperations.push_back([this] { StartTest(); });
    Gui::Space(24.0f);
    if (Gui::Button("Logs", small, wide)) BaseWindow::GetWindow<RunEdit::DebugLogWindow>()->Open();
    Gui::EndArea();
    return PointerIn(area);
}

bool REMain::DrawHierarchy() {
    const GuiRect column = RESettings::HierarchyRect();
    Gui::BeginArea({column.x, column.y, column.width, RESettings::WindowHeaderHeight}, &Gui::Skin().box);
    REUtility::Label("Workspace", &RESettings::LabelSelectedStyle());
    Gui::EndArea();
    // The body is drawn as a box, so a press on it is the hierarchy's and never picks what lies
    // behind.
    const GuiRect body{column.x, column.y + RESettings::WindowHeaderHeight, column.width,
                       column.height - RESettings::WindowHeaderHeight};
    // Covers the body only, while the result returned below covers the whole column with its
    // header.
    m_HierarchyHasPointer = PointerIn(body);
    Gui::BeginArea(body, &Gui::Skin().box);
    Gui::BeginHorizontal();
    Gui::BeginScrollView(m_WorkspaceHierarchyScrollVector);
    if (m_WorkspaceSegments.empty() && m_WorkspaceTiles.empty()) {
        REUtility::Label("Add a new Segment / Tile to the workspace to get started. Use the toolbar to do so.");
    } else {
        // By index and holding each object: a row's click only queues its change.
        for (std::size_t i = 0; i < m_WorkspaceSegments.size(); ++i) {
            const std::shared_ptr<RESegmentInstance> segment = m_WorkspaceSegments[i];
            segment->_DrawGUIInHierarchy(0);
        }
        for (std::size_t i = 0; i < m_WorkspaceTiles.size(); ++i) {
            const std::shared_ptr<RETileInstance> tile = m_WorkspaceTiles[i];
            // Tiles listed here stand on their own in the workspace, so any parent is cleared
            // before the row is drawn.
            tile->CurrentParent = nullptr;
            tile->_DrawGUIInHierarchy(0);
        }
    }
    // The groups close in the reverse of the order in which they were opened.
    Gui::EndScrollView();
    Gui::EndHorizontal();
    Gui::EndArea();
    return PointerIn(column);
}

void REMain::DrawInspectorWindow(REBaseInstance* obj) {
    // Only ever raises the flag; Update lowers it. A false result must not wipe out use noted
    // earlier in the frame.
    if (obj && obj->_DrawInspectorWindow()) HasInteractedWithGUILastFrame = true;
}

void REMain::DrawPolyCountWarning() {
    const float left = RESettings::ToolboxWidth + kMargin;
    // The room between the toolbox and the hierarchy. If those were 100 and 200 wide on a 1280
    // screen, left would be 108 and the width 1280 - 108 - 200 - 8 = 964.
    const float width = static_cast<float>(engine::Screen::Width()) - left - RESettings::HierarchyWidth - kMargin;
    // The area is opened at the first segment over the limit, so nothing is drawn when there is
    // none, and it is closed below only if it was opened.
    bool first = true;
    // Goes through all master segments, shown or not. Those outside the workspace are judged by
    // their stored count, as Update recounts only the workspace.
    for (const auto& segment : m_MasterSegments) {
        const int count = segment->MaxPolyCount();
        // A count equal to the limit gives no warning.
        if (count <= RESettings::PolyCountWarning) continue;
        if (first) {
            Gui::BeginArea({left, kMargin, std::max(width, 0.0f), static_cast<float>(engine::Screen::Height()) / 2.0f});
            Gui::SetColor(kWhite);
            REUtility::Label("####### Poly counts high on following segments ####### ");
            first = false;
        }
        Gui::SetColor(count > RESettings::PolyCountError ? kRed : kYellow);
        REUtility::Label("'" + segment->Name() + "' Sequential Poly Count: " + std::to_string(count));
    }
    if (!first) Gui::EndArea();
    // The colour stays set for later drawing, so it is put back to white for the panels that
    // follow.
    Gui::SetColor(kWhite);
}

void REMain::DrawTestPanel() {
    // Between the toolbox and the inspector, at the bottom of the screen.
    const float left = RESettings::ToolboxWidth + kMargin;
    // The clamp below keeps the panel usable at any window size: room of 500 gives a width of 360,
    // and room of 80 gives 120. On a screen 720 high its top lies at 720 - 112 - 8 = 600.
    const float room = RESettings::InspectorHeaderRect().x - kMargin - left;
    const GuiRect panel{left, static_cast<float>(engine::Screen::Height()) - 112.0f - kMargin,
                        std::clamp(room, 120.0f, 360.0f), 112.0f};
    Gui::BeginArea(panel, &Gui::Skin().box);
    const float inner = panel.width - 12.0f;
    Gui::HorizontalScrollbar({0.0f, 0.0f, inner, 24.0f}, TestingSpeed, 0.1f, MinTestingSpeed, 0.65f);
    char speed[48];
    // The lowest speed doubles as the incrementing mode. The comma key stops exactly at that
    // minimum, so the mode can be reached from the keyboard too. Any higher value is a fixed
    // speed, with 0.3 shown as "Speed: 0.300".
    if (TestingSpeed > MinTestingSpeed) {
        IsIncrementingSpeed = false;
        std::snprintf(speed, sizeof speed, "Speed: %.3f", static_cast<double>(TestingSpeed));
    } else {
        IsIncrementingSpeed = true;
        std::snprintf(speed, sizeof speed, "Speed: Incrementing");
    }
    Gui::Label({0.0f, 30.0f, inner, 24.0f}, speed);
    // The time is added only once a download has happened, since before that there is none to
    // show.
    const std::string play = m_HasEverDownloaded ? "Play! " + DateTimeText(m_LastUpdateTime) : "Play!";
    if (Gui::Button({0.0f, 60.0f, inner, 40.0f}, play)) PendingGUIOperations.push_back([this] { StartTest(); });
    Gui::EndArea();
}
