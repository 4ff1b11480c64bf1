/*
 * Makes the world components known to the engine's registry under text names, each with the fields
 * that data may set. RegisterWorldComponents is the single entry point and hands one shared
 * registry to three helpers, grouped by controllers, obstacle parts and scenery. Registration
 * happens by this explicit call, not by static initialisers, so it has to run before any scene or
 * template that names these components is loaded.
 */
#include "world/WorldRegistration.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/render/RenderFieldTraits.h"
#include "runner/GamePlayer.h"
#include "world/BillboardPlane.h"
#include "world/CameraOrthoTransparencySort.h"
#include "world/CarSceneryObjectManager.h"
#include "world/CellCollisionManager.h"
#include "world/Chav.h"
#include "world/ChavManager.h"
#include "world/Clouds.h"
#include "world/Coin.h"
#include "world/GameCoinManager.h"
#include "world/GameSceneryObject.h"
#include "world/KXBreakableObject.h"
#include "world/KXTrashDumperManager.h"
#include "world/LetterMaterial.h"
#include "world/MeshFilterTest.h"
#include "world/MeshFloat.h"
#include "world/NoJumpZone.h"
#include "world/ObstacleOverride.h"
#include "world/PoolingManager.h"
#include "world/PooledObject.h"
#include "world/SceneryMarkers.h"
#include "world/ScoreboardScore.h"
#include "world/ScrollTexture.h"
#include "world/SmashObstacle.h"
#include "world/ZIZResourceManager.h"
#include "world/ZKSmartTemplate.h"
#include "world/csKorrin.h"

namespace {

// Each entry pairs a text name with a member pointer. The compiler checks the pointer but not the
// text, so renaming a member is harmless to existing data as long as its string stays the same.
void RegisterController(engine::ComponentRegistry& registry) {
    registry.Register<csKorrin>("csKorrin")
        .Field("m_GamePlayer", &csKorrin::m_GamePlayer)
        .Field("m_CoinManager", &csKorrin::m_CoinManager)
        .Field("HollywoodPack", &csKorrin::HollywoodPack)
        .Field("PowerupTemplates", &csKorrin::PowerupTemplates)
        .Field("Obstacles", &csKorrin::Obstacles)
        .Field("MenuCamTransforms", &csKorrin::MenuCamTransforms);
    registry.Register<GameCoinManager>("GameCoinManager").Field("CoinTemplate", &GameCoinManager::CoinTemplate);
    // Registered without fields: the name alone lets data attach the component, and no member of
    // it can be set from there.
    registry.Register<Coin>("Coin");
    registry.Register<PoolingManager>("PoolingManager");
    registry.Register<PooledObject>("PooledObject");
    registry.Register<LetterMaterial>("LetterMaterial").Field("letterMat", &LetterMaterial::letterMat);
    registry.Register<KXTrashDumperManager>("KXTrashDumperManager")
        .Field("DumperTemplate", &KXTrashDumperManager::DumperTemplate)
        .Field("TrashItemTemplates", &KXTrashDumperManager::TrashItemTemplates)
        .Field("DustParticles", &KXTrashDumperManager::DustParticles)
        .Field("Speed", &KXTrashDumperManager::Speed);
    registry.Register<ChavManager>("ChavManager")
        .Field("ChavTemplates", &ChavManager::ChavTemplates)
        .Field("ShadowTemplate", &ChavManager::ShadowTemplate);
    registry.Register<Chav>("Chav");
}

void RegisterObstacleParts(engine::ComponentRegistry& registry) {
    registry.Register<ObstacleOverride>("ObstacleOverride")
        .Field("animationToPlay", &ObstacleOverride::animationToPlay)
        .Field("DefaultAnimationToPlay", &ObstacleOverride::DefaultAnimationToPlay)
        .Field("hitSoundToPlay", &ObstacleOverride::hitSoundToPlay)
        .Field("DefaultHitSoundToPlay", &ObstacleOverride::DefaultHitSoundToPlay)
        .Field("idleSoundToPlay", &ObstacleOverride::idleSoundToPlay)
        .Field("DefaultIdleSoundToPlay", &ObstacleOverride::DefaultIdleSoundToPlay);
    // Ignore is an index into boxColliders, so reordering that list in the data changes which
    // collider stays on after a hit. The hit state, such as beenHit and hitDirection, is left out
    // because OnHit and Restore manage it at run time. A later OnStart call replaces the whole
    // collider list read here.
    registry.Register<SmashObstacle>("SmashObstacle")
        .Field("boxColliders", &SmashObstacle::boxColliders)
        .Field("ShouldFlip", &SmashObstacle::ShouldFlip)
        .Field("Ignore", &SmashObstacle::Ignore);
    registry.Register<NoJumpZone>("NoJumpZone").Field("Radius", &NoJumpZone::Radius);
    registry.Register<KXBreakableObject>("KXBreakableObject");
}

// A new scenery component needs its own line here or in a sibling helper; deriving from the
// engine's component class does not register it.
void RegisterScenery(engine::ComponentRegistry& registry) {
    registry.Register<Clouds>("Clouds").Field("CloudObjects", &Clouds::CloudObjects);
    registry.Register<GameSceneryObject>("GameSceneryObject")
        .Field("IsMoving", &GameSceneryObject::IsMoving)
        .Field("IsOnCrossroad", &GameSceneryObject::IsOnCrossroad)
        .Field("OffsetMultiplier", &GameSceneryObject::OffsetMultiplier)
        .Field("PositionOffset", &GameSceneryObject::PositionOffset)
        .Field("Rotation", &GameSceneryObject::Rotation)
        .Field("AnimationToPlayOnActivate", &GameSceneryObject::AnimationToPlayOnActivate)
        .Field("AnimationToPlayOnStart", &GameSceneryObject::AnimationToPlayOnStart);
    registry.Register<CarSceneryObjectManager>("CarSceneryObjectManager")
        .Field("CarMeshTemplate", &CarSceneryObjectManager::CarMeshTemplate);
    registry.Register<BillboardPlane>("BillboardPlane").Field("rotated", &BillboardPlane::rotated);
    // Only the texts come from data; the last score shown is private bookkeeping.
    registry.Register<ScoreboardScore>("ScoreboardScore").Field("texts", &ScoreboardScore::texts);
    // The speed is in texture lengths per second, so 0.25 takes four seconds for a full pass. The
    // renderer may stay unset, as Update then looks for one on its own object. The running offset
    // is not exposed and starts at 0.
    registry.Register<ScrollTexture>("ScrollTexture")
        .Field("scrollSpeed", &ScrollTexture::scrollSpeed)
        .Field("meshRenderer", &ScrollTexture::meshRenderer);
    registry.Register<MeshFilterTest>("MeshFilterTest")
        .Field("m_baseSceneObject", &MeshFilterTest::m_baseSceneObject)
        .Field("m_MeshArray", &MeshFilterTest::m_MeshArray);
    registry.Register<MeshFloat>("MeshFloat");
    registry.Register<CameraOrthoTransparencySort>("CameraOrthoTransparencySort");
    // This and the two markers after it have no data members, so there is nothing to list as a
    // field.
    registry.Register<TriggerCollisions>("TriggerCollisions");
    registry.Register<CameraAttachment>("CameraAttachment");
    registry.Register<TrackManager>("TrackManager");
    registry.Register<CellCollisionManager>("CellCollisionManager");
    registry.Register<ZIZResourceManager>("ZIZResourceManager");
    registry.Register<ZKSmartTemplate>("ZKSmartTemplate").Field("templateName", &ZKSmartTemplate::templateName);
}

}  // namespace

// Call it once at start-up, before loading content.
void RegisterWorldComponents() {
    // Held by reference so that the helpers fill the shared registry and not a copy.
    auto& registry = engine::ComponentRegistry::Get();
    RegisterController(registry);
    RegisterObstacleParts(registry);
    RegisterScenery(registry);
}
