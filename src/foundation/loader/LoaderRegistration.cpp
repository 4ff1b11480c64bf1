/*
 * Registers the two loading screens under their scene names, along with the references a scene has
 * to fill in.
 */
#include "foundation/loader/LoaderRegistration.h"

#include "engine/core/ComponentRegistry.h"
#include "foundation/loader/LoadGame.h"
#include "foundation/loader/LoadWebGame.h"

void RegisterLoaderComponents() {
    auto& registry = engine::ComponentRegistry::Get();
    // Only the bar is exposed; op stays out because LoadTheGame creates it at run time.
    registry.Register<LoadGame>("LoadGame").Field("loadingBar", &LoadGame::loadingBar);
    // The fill amount and load operation are likewise run-time state and have no entry.
    registry.Register<LoadWebGame>("LoadWebGame")
        .Field("backgroundTexture", &LoadWebGame::backgroundTexture)
        .Field("LoaderParent", &LoadWebGame::LoaderParent)
        .Field("loadingLabel", &LoadWebGame::loadingLabel)
        .Field("loadingRotationSpriteOne", &LoadWebGame::loadingRotationSpriteOne)
        .Field("loadingRotationSpriteTwo", &LoadWebGame::loadingRotationSpriteTwo)
        .Field("loadingBar", &LoadWebGame::loadingBar)
        .Field("WemdoButton", &LoadWebGame::WemdoButton);
}
