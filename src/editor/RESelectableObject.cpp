#include "editor/RESelectableObject.h"

#include "editor/REBaseInstance.h"
#include "editor/REMain.h"
#include "engine/core/GameObject.h"
#include "engine/gui/Gui.h"
#include "foundation/util/ZKDebug.h"

void RESelectableObject::OnMouseDown() {
    // A press on a panel over the model is the panel's, never a pick.
    if (engine::Gui::WantsPointer()) return;
    const std::shared_ptr<REBaseInstance> obj = REObject.lock();
    if (!obj) {
        ZKDebug::LogError("This selectable object has gone seriously wrong! (" + gameObject()->Name() + ")");
        return;
    }
    REMain* main = REMain::Instance();
    if (!main) return;
    ZKDebug::Log("Selected " + obj->_GetHeirarchyName());
    main->SetSelectedHeirarchyObject(obj);
}
