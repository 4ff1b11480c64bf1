// REMain's frame: the deferred operations, the camera, the workspace layout, the selection's
// keyboard editing, the grid and test-speed keys, the screen size and Escape.
#include <algorithm>
#include <exception>

#include "editor/BaseWindow.h"
#include "editor/REBaseInstance.h"
#include "editor/REMain.h"
#include "editor/RESegmentInstance.h"
#include "editor/RESelectableObject.h"
#include "editor/RESettings.h"
#include "engine/core/Application.h"
#include "engine/gui/Gui.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"
#include "foundation/util/ZKDebug.h"
#include "world/csKorrin.h"

using engine::Input;
using engine::KeyCode;

// Each frame outside a test run, queued GUI work runs first, so a deletion it makes is laid out in
// the same pass. The camera then moves while the GUI flag from the last pass still stands, because
// the wheel check reads it, and only afterwards is a scheduled pick applied and the flag cleared.
// Layout, poly counts, selection editing, grid keys, the size check and Escape follow. LateUpdate
// gives the selected objects their second call.
void REMain::Update() {
    if (IsInTestingMode) return;
    RunPendingGUIOperations();
    UpdateCamera();
    if (!HasInteractedWithGUILastFrame) {
        if (RESelectableObject* scheduled = m_ScheduledSelectableObj.Get()) {
            if (auto obj = scheduled->REObject.lock()) SetSelectedHeirarchyObject(obj);
        }
    }
    // Cleared even when the GUI took the last input, so a pick behind a panel is dropped rather
    // than applied a frame later.
    m_ScheduledSelectableObj = nullptr;
    HasInteractedWithGUILastFrame = false;
    if (RequiresRefresh) LayOutWorkspace();
    for (const auto& segment : m_WorkspaceSegments) {
        segment->SetMaxPolyCount(segment->GetMaxPolys(RESettings::NumTilesToCheckForLimits));
    }
    UpdateSelectedObjects();
    UpdateGrid();
    if (engine::Screen::Width() != m_ScreenSize.x || engine::Screen::Height() != m_ScreenSize.y) OnScreenSizeChanged();
    if (KeysActive() && Input::GetKeyDown(KeyCode::Escape)) {
        if (csKorrin* korrin = csKorrin::Instance.Get()) korrin->SetUpNotifications();
        engine::Application::Quit();
    }
}

void REMain::LateUpdate() {
    if (IsInTestingMode) return;
    // The loop runs over a copy, which keeps the objects alive and the iteration valid if a call
    // changes the selection.
    for (const auto& obj : std::vector(m_SelectedHierarchyObjects)) obj->_OnPostRender();
}

void REMain::RunPendingGUIOperations() {
    // Last queued first. What an operation queues lands at the end and waits for the next frame.
    for (std::size_t i = PendingGUIOperations.size(); i-- > 0;) {
        if (i >= PendingGUIOperations.size()) continue;  // an operation emptied the queue
        // Taken out before it runs, so the operation may itself change the queue. With [A, B, C],
        // C runs first; if it queues D the list is [A, B, D], then B and A run and D is left for
        // the next frame.
        const std::function<void()> op = std::move(PendingGUIOperations[i]);
        PendingGUIOperations.erase(PendingGUIOperations.begin() + static_cast<std::ptrdiff_t>(i));
        try {
            if (op) op();
        } catch (const std::exception& e) {
            // The failed operation has already left the queue, so it is not tried again and the
            // rest still run.
            ZKDebug::LogError(std::string("REMain: a deferred editor operation failed: ") + e.what());
        } catch (...) {
            ZKDebug::LogError("REMain: a deferred editor operation failed");
        }
    }
}

void REMain::UpdateSelectedObjects() {
    // Typing in a field is not editing the selection.
    if (!KeysActive()) return;
    const float dt = engine::Time::DeltaTime();
    for (const auto& obj : std::vector(m_SelectedHierarchyObjects)) obj->_Update(dt);
}

void REMain::UpdateGrid() {
    if (!KeysActive()) return;
    // A held key changes the value by 0.2 per second at any frame rate: a frame of 0.02 s gives
    // 0.004.
    const float step = 0.2f * engine::Time::DeltaTime();
    if (Input::GetKey(KeyCode::Minus)) RESettings::SetGridstep(RESettings::Gridstep - step);
    if (Input::GetKey(KeyCode::Equals)) RESettings::SetGridstep(RESettings::Gridstep + step);
    if (Input::GetKey(KeyCode::Backspace)) RESettings::SetGridstep(RESettings::GridStepDefault);
    if (Input::GetKey(KeyCode::Comma)) TestingSpeed = std::max(TestingSpeed - step, MinTestingSpeed);
    if (Input::GetKey(KeyCode::Period)) TestingSpeed = std::min(TestingSpeed + step, MaxTestingSpeed);
}

void REMain::OnScreenSizeChanged() {
    // Stored before the calls below, so one change of size is reported once.
    m_ScreenSize = {engine::Screen::Width(), engine::Screen::Height()};
    RunEdit::BaseWindow::ReportResolutionChange();
    for (const auto& obj : std::vector(m_SelectedHierarchyObjects)) obj->_OnScreenSizeChanged();
}

bool REMain::KeysActive() { return !engine::Gui::WantTextInput(); }
