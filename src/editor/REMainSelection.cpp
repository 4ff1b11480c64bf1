// REMain's selection, in the order the objects were selected.
#include <algorithm>

#include "editor/REBaseInstance.h"
#include "editor/REMain.h"
#include "editor/RESelectableObject.h"
#include "leveldata/REUtility.h"

// A plain pick replaces the whole selection with the object; with the command or control key held
// it toggles that object and leaves the others as they are.
void REMain::SetSelectedHeirarchyObject(const std::shared_ptr<REBaseInstance>& obj) {
    if (!obj) return;
    if (REUtility::CommandControlHeld()) {
        if (IsObjectSelected(obj.get())) {
            UnselectObjectIfSelected(obj.get());
        } else {
            AddSelection(obj);
        }
        return;
    }
    // Picking the sole selected object again changes nothing, so it gets no lost and regained
    // focus. With A and B selected, picking A goes on and leaves just A.
    if (IsObjectSelected(obj.get()) && m_SelectedHierarchyObjects.size() < 2) return;
    UnselectAllObjects();
    AddSelection(obj);
}

// There is no check for null or duplicates here: the caller must have ruled out both, or an object
// would stand in the list twice.
void REMain::AddSelection(const std::shared_ptr<REBaseInstance>& obj) {
    m_SelectedHierarchyObjects.push_back(obj);
    obj->_Selected = true;
    obj->_OnGainedFocusInHeirarchy();
}

void REMain::UnselectObjectIfSelected(const REBaseInstance* obj) {
    const auto at = std::find_if(m_SelectedHierarchyObjects.begin(), m_SelectedHierarchyObjects.end(),
                                 [obj](const auto& s) { return s.get() == obj; });
    if (at == m_SelectedHierarchyObjects.end()) return;
    // The list may hold the last reference, so this copy keeps the object alive through the erase
    // and its focus callback.
    const std::shared_ptr<REBaseInstance> keep = *at;
    m_SelectedHierarchyObjects.erase(at);
    keep->_Selected = false;
    keep->_OnLostFocusInHeirarchy();
}

void REMain::UnselectAllObjects() {
    std::vector<std::shared_ptr<REBaseInstance>> selected;
    // Emptying the member first means a focus callback sees nothing selected and can change the
    // selection without disturbing this loop. The local list keeps the objects alive meanwhile.
    selected.swap(m_SelectedHierarchyObjects);
    for (const auto& obj : selected) {
        obj->_Selected = false;
        obj->_OnLostFocusInHeirarchy();
    }
}

bool REMain::IsObjectSelected(const REBaseInstance* obj) const {
    return std::any_of(m_SelectedHierarchyObjects.begin(), m_SelectedHierarchyObjects.end(),
                       [obj](const auto& s) { return s.get() == obj; });
}

void REMain::ScheduleSelectHeirarchyObject(RESelectableObject* selectableObj) { m_ScheduledSelectableObj = selectableObj; }
