/*
 * Fetches a template on first demand and holds it until Unload; after a failure, the next
 * GetTemplate tries again.
 */
#include "world/ZKSmartTemplate.h"

#include "engine/core/FieldTraits.h"
#include "engine/resources/Resources.h"
#include "foundation/util/ZKDebug.h"

const engine::GameObject* ZKSmartTemplate::GetTemplate() {
    if (!templateObject) Load();
    return templateObject.get();
}

void ZKSmartTemplate::Load() {
    if (templateName.empty()) return;
    try {
        // Assigned only when something was found, so a failed reload keeps the template already
        // held.
        if (auto found = engine::Resources::LoadTemplate(templateName)) templateObject = std::move(found);
    } catch (const engine::LoadError& e) {
        ZKDebug::LogError(std::string("Template cannot be used: ") + e.what());
    }
}
