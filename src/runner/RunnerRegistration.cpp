/*
 * Pairs saved names with component types and members for swipe input, the follow camera, the model
 * registry and animation speed. It keeps no state of its own; what it fills is the shared registry
 * from Get().
 */
#include "runner/RunnerRegistration.h"

#include "engine/core/ComponentRegistry.h"
#include "runner/AnimationSpeed.h"
#include "runner/AnimationSpeedController.h"
#include "runner/InputManager.h"
#include "runner/ZIZCharaceBikeManager.h"
#include "runner/csSmoothFollow.h"

void RegisterRunnerComponents() {
    auto& registry = engine::ComponentRegistry::Get();
    registry.Register<InputManager>("InputManager")
        .Field("useSwipeMethod1", &InputManager::useSwipeMethod1)
        .Field("MinXSwipeDelta", &InputManager::MinXSwipeDelta)
        .Field("MinYSwipeDelta", &InputManager::MinYSwipeDelta);
    // The working distance m_Distance has no key, since csSmoothFollow::Start overwrites it with
    // TargetDistance.
    registry.Register<csSmoothFollow>("csSmoothFollow")
        .Field("target", &csSmoothFollow::target)
        .Field("TargetDistance", &csSmoothFollow::TargetDistance)
        .Field("height", &csSmoothFollow::height)
        .Field("rotationDamping", &csSmoothFollow::rotationDamping)
        .Field("distanceDamping", &csSmoothFollow::distanceDamping)
        .Field("MaxDistance", &csSmoothFollow::MaxDistance);
    registry.Register<ZIZCharaceBikeManager>("ZIZCharaceBikeManager");
    registry.Register<AnimationSpeed>("AnimationSpeed");
    registry.Register<AnimationSpeedController>("AnimationSpeedController");
}
