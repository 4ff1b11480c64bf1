#pragma once
// What the editable level records tell the editor's scene objects that show them. The scene
// objects live in the editor and implement these; the records know them only through these
// interfaces, so the level data never reaches up into the editor.

#include <memory>

#include <glm/vec3.hpp>

#include "world/CoinCurveGenerator.h"
#include "world/KXObstacleDefinition.h"
#include "world/KXObstacleType.h"
#include "world/PowerUpType.h"
#include "world/enCellType.h"

namespace engine {
class Transform;
}

class RECoinData;
class RECoinSetData;
class RECoinCurveData;
class REObstacleData;
class REPowerupData;

// A tile's scene object (RETileInstance).
class RETileSubscriber {
public:
    virtual void OnTileTypeChanged(enCellType type) = 0;
    virtual void OnCoinCreated(const std::shared_ptr<RECoinData>& coin) = 0;
    virtual void OnCoinSetCreated(const std::shared_ptr<RECoinSetData>& set) = 0;
    virtual void OnCoinCurveCreated(const std::shared_ptr<RECoinCurveData>& curve) = 0;
    virtual void OnObstacleCreated(const std::shared_ptr<REObstacleData>& obs) = 0;
    virtual void OnPowerupCreated(const std::shared_ptr<REPowerupData>& pow) = 0;
    virtual void OnCoinRemoved(const std::shared_ptr<RECoinData>& coin) = 0;
    virtual void OnCoinSetRemoved(const std::shared_ptr<RECoinSetData>& set) = 0;
    virtual void OnCoinCurveRemoved(const std::shared_ptr<RECoinCurveData>& curve) = 0;
    virtual void OnObstacleRemoved(const std::shared_ptr<REObstacleData>& obs) = 0;
    virtual void OnPowerupRemoved(const std::shared_ptr<REPowerupData>& pow) = 0;

protected:
    ~RETileSubscriber() = default;
};

// An obstacle's scene object (REObstacleInstance).
class REObstacleSubscriber {
public:
    virtual void OnTypeChanged(KXObstacleType type) = 0;
    virtual void OnScaleChanged(float scale) = 0;
    virtual void OnSpeedChanged(float speed) = 0;
    virtual void OnRotationSpeedChanged(float speed) = 0;
    virtual void OnActivationDistanceChanged(float distance) = 0;
    virtual void OnRotationActivationDistanceChanged(float distance) = 0;
    virtual void OnPositionsChanged(const glm::vec3& startPos, const glm::vec3& endPos) = 0;
    virtual void OnRotationsChanged(const glm::vec3& startRot, const glm::vec3& endRot) = 0;
    virtual void OnAnimationOverrideChanged(KXObstacleDefinition::AnimationType animationType) = 0;
    virtual void OnHitSoundChanged(KXObstacleDefinition::HitSound hitSound) = 0;
    virtual void OnIdleSoundChanged(KXObstacleDefinition::IdleSound idleSound) = 0;
    virtual void OnCoinSetCreated(const std::shared_ptr<RECoinSetData>& coin) = 0;
    virtual void OnCoinSetRemoved(const std::shared_ptr<RECoinSetData>& coin) = 0;

protected:
    ~REObstacleSubscriber() = default;
};

// What coin sets and coin arcs ask of the scene objects that draw their coins: whether coin
// meshes are up (the object's CoinMeshes), and taking them down and building them again.
class RECoinMeshSubscriber {
public:
    virtual bool HasCoinMeshes() const = 0;
    virtual void _RemoveFromScene() = 0;
    // parent none keeps the object where it hangs.
    virtual void _AddToScene(engine::Transform* parent, const glm::vec3& position) = 0;
    virtual void OnCoinSetDataPositionChanged(const glm::vec3& position) = 0;

protected:
    ~RECoinMeshSubscriber() = default;
};

// A coin set's scene object (RECoinSetInstance).
class RECoinSetSubscriber : public RECoinMeshSubscriber {
public:
    virtual void OnCoinSetDataCurveChanged(bool curved) = 0;
    virtual void OnCoinSetDataLaneOffsetChanged(float offset) = 0;
    virtual void OnCoinSetDataYOffsetChanged(float offset) = 0;
    virtual void OnCoinSetDataZOffsetChanged(float offset) = 0;
    virtual void OnCoinSetDataCoinNumOffsetChanged(int offset) = 0;

protected:
    ~RECoinSetSubscriber() = default;
};

// A coin arc's scene object (RECoinCurveInstance).
class RECoinCurveSubscriber : public RECoinMeshSubscriber {
public:
    virtual void OnJumpTypeChanged(CoinCurveGenerator::JumpType jumpType) = 0;
    virtual void OnFromCenterChanged(bool fromCenter) = 0;

protected:
    ~RECoinCurveSubscriber() = default;
};

// A single coin's scene object (RECoinInstance).
class RECoinSubscriber {
public:
    virtual void OnCoinDataPositionChanged(const glm::vec3& position) = 0;

protected:
    ~RECoinSubscriber() = default;
};

// A power-up spot's scene object (REPowerupInstance).
class REPowerupSubscriber {
public:
    virtual void OnTypeChanged(PowerUpType type) = 0;
    virtual void OnSpawnChanceChanged(float chance) = 0;
    virtual void OnUseGlobalSpawnChanged(bool useGlobal) = 0;
    virtual void OnPositionChanged(const glm::vec3& location) = 0;

protected:
    ~REPowerupSubscriber() = default;
};
