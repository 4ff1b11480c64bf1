/*
 * Makes DailyTaskManager known to the engine's component registry by name, together with its
 * LetterTemplate field.
 */
#include "progression/ProgressionRegistration.h"

#include "engine/core/ComponentRegistry.h"
#include "progression/DailyTaskManager.h"

void RegisterProgressionComponents() {
    auto& registry = engine::ComponentRegistry::Get();
    registry.Register<DailyTaskManager>("DailyTaskManager").Field("LetterTemplate", &DailyTaskManager::LetterTemplate);
}
