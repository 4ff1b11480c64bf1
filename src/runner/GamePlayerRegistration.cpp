/*
 * Registers the runner's component and binds the field names used in scenes to the members of
 * GamePlayer, through one chained call on the shared registry.
 */
#include "runner/GamePlayerRegistration.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/core/ComponentRegistry.h"
#include "runner/BoostHelicopter.h"
#include "runner/GamePlayer.h"
#include "runner/ZIZCharaceBikeManager.h"

// The strings are the names by which scene data refers to these fields, so renaming a member
// leaves them unchanged, while altering a string cuts off the data saved under it. Members that
// are not bound here keep the values the code gives them.
void RegisterGamePlayerComponents() {
    engine::ComponentRegistry::Get()
        .Register<GamePlayer>("GamePlayer")
        .Field("CharacterBikeManager", &GamePlayer::CharacterBikeManager)
        .Field("boostHelicopter", &GamePlayer::boostHelicopter)
        .Field("backPlane", &GamePlayer::backPlane)
        .Field("PlayerHelmetPrefabs", &GamePlayer::PlayerHelmetPrefabs)
        .Field("MagnetHelmetPrefab", &GamePlayer::MagnetHelmetPrefab)
        .Field("PlayerDeathRocketPrefab", &GamePlayer::PlayerDeathRocketPrefab)
        .Field("ShadowPrefab", &GamePlayer::ShadowPrefab)
        .Field("HillSpeedParticlesObject", &GamePlayer::HillSpeedParticlesObject)
        .Field("MultiplierParticles", &GamePlayer::MultiplierParticles)
        .Field("SmokeParticles", &GamePlayer::SmokeParticles)
        .Field("CoinParticles", &GamePlayer::CoinParticles)
        .Field("GrindSparkParticles", &GamePlayer::GrindSparkParticles)
        .Field("SplashParticles", &GamePlayer::SplashParticles)
        .Field("PlayerUpdateTimeMultiplier", &GamePlayer::PlayerUpdateTimeMultiplier)
        .Field("DebuggingCamera", &GamePlayer::DebuggingCamera);
}
