/*
 * Ties each level loader type to its name in the shared component registry, which can create them
 * by name once this has run.
 */
#include "leveldata/LevelDataRegistration.h"

#include "engine/core/ComponentRegistry.h"
#include "leveldata/ZKSegmentLoader.h"
#include "leveldata/ZKTileLoader.h"

void RegisterLevelDataComponents() {
    auto& registry = engine::ComponentRegistry::Get();
    registry.Register<ZKTileLoader>("ZKTileLoader");
    registry.Register<ZKSegmentLoader>("ZKSegmentLoader");
}
