/*
 * Binds the string keys of helmet, jetpack and helicopter data to the members that hold them. One
 * call does it all: each type is registered under a name, and its fields are chained onto that
 * registration.
 */
#include "runner/PlayerPowerupsRegistration.h"

#include "engine/core/ComponentRegistry.h"
#include "runner/BoostHelicopter.h"
#include "runner/HelmetController.h"
#include "runner/JetpackController.h"

void RegisterPlayerPowerupsComponents() {
    auto& registry = engine::ComponentRegistry::Get();
    registry.Register<HelmetController>("HelmetController")
        .Field("HelmetBone", &HelmetController::HelmetBone)
        .Field("HatHair", &HelmetController::HatHair)
        .Field("Helmet", &HelmetController::Helmet)
        .Field("MagnetHelmet", &HelmetController::MagnetHelmet);
    // Inherit names the base by its registered string, so it must stay equal to the name given to
    // HelmetController above.
    registry.Register<HelmetControllerFootballer>("HelmetControllerFootballer")
        .Inherit("HelmetController")
        .Field("OptionalItemToDisable", &HelmetControllerFootballer::OptionalItemToDisable);
    registry.Register<JetpackController>("JetpackController")
        .Field("JetpackBone", &JetpackController::JetpackBone)
        .Field("leftFlame", &JetpackController::leftFlame)
        .Field("rightFlame", &JetpackController::rightFlame)
        .Field("Cape", &JetpackController::Cape);
    // The keys here start with a capital, while the flame keys of JetpackController do not.
    registry.Register<JetpackParticles>("JetpackParticles")
        .Field("LeftFlame", &JetpackParticles::LeftFlame)
        .Field("RightFlame", &JetpackParticles::RightFlame);
    registry.Register<BoostHelicopter>("BoostHelicopter")
        .Field("HelicopterPrefab", &BoostHelicopter::HelicopterPrefab)
        .Field("heliSound", &BoostHelicopter::heliSound);
}
