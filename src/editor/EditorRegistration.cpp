/*
 * Ties two editor component classes to their registry names; a scene using other names would not
 * find them.
 */
#include "editor/EditorRegistration.h"

#include "editor/REMain.h"
#include "editor/RESelectableObject.h"
#include "engine/core/ComponentRegistry.h"

void RegisterEditorComponents() {
    auto& registry = engine::ComponentRegistry::Get();
    registry.Register<REMain>("REMain");
    registry.Register<RESelectableObject>("RESelectableObject");
}
