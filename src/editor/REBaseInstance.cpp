/*
 * Gives editor objects neutral defaults and draws the parts their rows and inspectors share. A
 * click on a row, on the header's button or on Rename does not act while the GUI is being drawn.
 * It passes through Defer into REMain's PendingGUIOperations and acts later, if the object still
 * lives. With no running REMain the action is dropped.
 */
#include "editor/REBaseInstance.h"

#include "editor/EditorWindows.h"
#include "editor/GUIPopup.h"
#include "editor/REMain.h"
#include "editor/RESettings.h"
#include "engine/gui/Gui.h"
#include "leveldata/REUtility.h"

using engine::Gui;

void REBaseInstance::_DrawGUIInHierarchy(int) {}
void REBaseInstance::_DrawExpandedGUI(int) {}
bool REBaseInstance::_DrawInspectorWindow() { return false; }
void REBaseInstance::_OnScreenSizeChanged() {}

void REBaseInstance::_DrawInspectorHeader(const std::string& inspectorName) {
    Gui::BeginArea(RESettings::InspectorHeaderRect(), &Gui::Skin().box);
    Gui::BeginHorizontal();
    REUtility::Label(inspectorName, &RESettings::LabelSelectedStyle());
    if (Gui::Button("_", engine::GuiSize{24.0f, 0.0f})) {
        Defer([this] {
            if (REMain* main = REMain::Instance()) main->UnselectObjectIfSelected(this);
        });
    }
    Gui::EndHorizontal();
    Gui::EndArea();
}

std::string REBaseInstance::_GetHeirarchyName() { return "Heirarchy Object"; }
void REBaseInstance::_UpdateGUIWidgets() {}

// shared_from_this runs inside the deferred act, where Defer already holds the object, so the
// selection gets a valid owner.
void REBaseInstance::_OnClickedInHeirarchy() {
    Defer([this] {
        if (REMain* main = REMain::Instance()) main->SetSelectedHeirarchyObject(shared_from_this());
    });
}

// Reruns the screen-size hook, so an object that overrides it to place its inspector has a fitting
// rectangle when it is selected.
void REBaseInstance::_OnGainedFocusInHeirarchy() { _OnScreenSizeChanged(); }
void REBaseInstance::_OnLostFocusInHeirarchy() {}
void REBaseInstance::_AddToScene(engine::Transform*, const glm::vec3&) {}
void REBaseInstance::_SetPosition(const glm::vec3&) {}
void REBaseInstance::_RemoveFromScene() {}
void REBaseInstance::_RefreshPositions() {}
glm::vec3 REBaseInstance::_GetWorldPosition() { return glm::vec3(0.0f); }
void REBaseInstance::_OnPostRender() {}
engine::Transform* REBaseInstance::GetCurrentTransform() { return nullptr; }
void REBaseInstance::RemoveChild(REBaseInstance*) {}
// Counts this object's own triangles alone; an object with children has to override it to add
// theirs.
int REBaseInstance::_GetPolyCountIncludingChildren() { return _PolyCount; }
void REBaseInstance::Duplicate(const RECoinSetData&) {}
void REBaseInstance::Duplicate(const RECoinCurveData&) {}
void REBaseInstance::_Refresh() {}
void REBaseInstance::_Update(float) {}
void REBaseInstance::_SetDirty() {}

// Asks REMain instead of reading _Selected, which here just picks the row's style. With no editor
// running the answer is false.
bool REBaseInstance::_IsSelectedInHierarchy() {
    const REMain* main = REMain::Instance();
    return main && main->IsObjectSelected(this);
}

// The object must already be owned by a shared_ptr: weak_from_this is empty in a constructor, and
// an act queued there would be skipped.
void REBaseInstance::Defer(std::function<void()> act) {
    REMain* main = REMain::Instance();
    if (!main) return;
    main->PendingGUIOperations.push_back([self = weak_from_this(), act = std::move(act)] {
        // The lock is held until act returns, so a raw `this` captured by act stays valid even if
        // act takes the object out of the editor's lists.
        if (const std::shared_ptr<REBaseInstance> keep = self.lock()) act();
    });
}

void REBaseInstance::_DrawHierarchyRow(int level, bool expandable) {
    Gui::BeginHorizontal();
    Gui::Space(static_cast<float>(level) * RESettings::HeirarchyTabSize);
    // The toggle happens before _DrawExpandedGUI below, so an opened row can show its contents in
    // the same pass.
    if (expandable && Gui::Button(_Expanded ? "-" : "+", engine::GuiSize{20.0f, 20.0f})) _Expanded = !_Expanded;
    const std::string name = _GetHeirarchyName();
    if (_Selected) {
        REUtility::Label(name, &RESettings::LabelSelectedStyle());
    } else {
        REUtility::Label(name);
    }
    // Tests the widget drawn last, so it has to follow the name label directly; a widget put
    // between them would take the click instead.
    REUtility::CheckLastGUIObjectMouseDown([this] {
        if (const REMain* main = REMain::Instance(); main && main->HierarchyHasPointer()) _OnClickedInHeirarchy();
    });
    Gui::EndHorizontal();
    // Called whether the row is open or closed, so an override has to look at _Expanded itself.
    // Its contents sit one level deeper: a row at level 1 passes 2.
    _DrawExpandedGUI(level + 1);
}

bool REBaseInstance::InspectorButton(std::string_view text) { return Gui::Button(text, &RESettings::CompactButtonStyle()); }

void REBaseInstance::DrawNameAndRename(const std::string& name, int polys, bool isTile) {
    // The name has a line of its own, so a long one leaves the button on the inspector.
    REUtility::Label(name);
    Gui::BeginHorizontal();
    REUtility::Label("Polys: " + std::to_string(polys));
    if (InspectorButton("Rename")) {
        // Captures copies of name and isTile, since the caller's string may be gone by the time
        // the act runs.
        Defer([name, isTile] {
            const auto dialog = RunEdit::BaseWindow::GetWindow<RunEdit::RenameDialog>();
            dialog->IsTile = isTile;
            dialog->OriginalName = name;
            dialog->Open();
        });
    }
    Gui::EndHorizontal();
}

int REBaseInstance::DrawTypeRow(GUIPopup& chooser, const std::vector<std::string>& items) {
    Gui::BeginHorizontal();
    REUtility::Label("Type:");
    const int chosen = chooser.List({0.0f, 0.0f, 100.0f, 16.0f}, items, Gui::Skin().box, Gui::Skin().button);
    Gui::EndHorizontal();
    return chosen;
}
