#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "leveldata/RECoinSetData.h"
#include "leveldata/RERecordSubscribers.h"
#include "leveldata/RESubscriberList.h"
#include "world/KXObstacleDefinition.h"
#include "world/KXObstacleType.h"

class JSONNode;
struct LevelRecordPlace;

// The editor's record of one obstacle of a tile: its kind, two location and two rotation
// nodes, speeds, activation distances, animation and sound overrides and the coin sets it
// carries. Every change is told to the obstacle's scene objects, which mark the tile unsaved.
class REObstacleData {
public:
    using AnimationType = KXObstacleDefinition::AnimationType;
    using HitSoundType = KXObstacleDefinition::HitSound;
    using IdleSoundType = KXObstacleDefinition::IdleSound;

    REObstacleData() = default;
    REObstacleData(const REObstacleData&) = delete;
    REObstacleData& operator=(const REObstacleData&) = delete;

    // A record with every value of src, copies of its coin sets and no subscribers.
    static std::shared_ptr<REObstacleData> CopyOf(const REObstacleData& src);
    // Reads an obstacle object; an unknown kind, sound or animation and a node that is not a
    // vector are errors naming the place.
    static std::shared_ptr<REObstacleData> FromJSONNode(const JSONNode& node, const LevelRecordPlace& place);

    KXObstacleType ObsType() const { return m_Type; }
    void SetObsType(KXObstacleType type);
    HitSoundType HitSound() const { return m_HitSound; }
    void SetHitSound(HitSoundType sound);
    IdleSoundType IdleSound() const { return m_IdleSound; }
    void SetIdleSound(IdleSoundType sound);
    float Scale() const { return m_Scale; }
    void SetScale(float scale);
    float Speed() const { return m_Speed; }
    void SetSpeed(float speed);
    float RotationSpeed() const { return m_RotationSpeed; }
    void SetRotationSpeed(float speed);
    float ActivationDistance() const { return m_ActivationDistance; }
    void SetActivationDistance(float distance);
    float RotationActivationDistance() const { return m_RotationActivationDistance; }
    void SetRotationActivationDistance(float distance);
    const glm::vec3& StartPosition() const { return m_StartPosition; }
    void SetStartPosition(const glm::vec3& position);
    const glm::vec3& EndPosition() const { return m_EndPosition; }
    void SetEndPosition(const glm::vec3& position);
    const glm::vec3& StartRotation() const { return m_StartRotation; }
    void SetStartRotation(const glm::vec3& rotation);
    const glm::vec3& EndRotation() const { return m_EndRotation; }
    void SetEndRotation(const glm::vec3& rotation);
    AnimationType AnimationOverride() const { return m_AnimationOverride; }
    void SetAnimationOverride(AnimationType animation);

    // Tell every subscriber the current values; the setters call them on a change.
    void OnTypeChanged();
    void OnScaleChanged();
    void OnSpeedChanged();
    void OnRotationSpeedChanged();
    void OnActivationDistanceChanged();
    void OnRotationActivationDistanceChanged();
    void OnPositionsChanged();
    void OnRotationsChanged();
    void OnAnimationOverrideChanged();
    void OnHitSoundChanged();
    void OnIdleSoundChanged();

    // The obstacle's coin sets, positions relative to it; the subscribers mark the tile.
    std::shared_ptr<RECoinSetData> CreateNewCoinSet();
    std::shared_ptr<RECoinSetData> DuplicateCoinSet(const RECoinSetData& src);
    void RemoveCoinSet(std::shared_ptr<RECoinSetData> set);

    // The obstacle object of the tiles file.
    std::string ConstructJSONString() const;

    RESubscriberList<REObstacleSubscriber> SubscribedObstacles;
    std::vector<std::shared_ptr<RECoinSetData>> CoinSetData;

private:
    KXObstacleType m_Type = KXObstacleType::BUS;
    HitSoundType m_HitSound = HitSoundType::DEFAULT;
    IdleSoundType m_IdleSound = IdleSoundType::DEFAULT;
    float m_Scale = 1.0f;
    float m_Speed = 1.0f;
    float m_RotationSpeed = 1.0f;
    float m_ActivationDistance = 0.0f;
    float m_RotationActivationDistance = 0.0f;
    glm::vec3 m_StartPosition{0.0f};
    glm::vec3 m_EndPosition{0.0f};
    glm::vec3 m_StartRotation{0.0f};
    glm::vec3 m_EndRotation{0.0f};
    AnimationType m_AnimationOverride = AnimationType::HIT_LARGE;
    // Kept as read so a save gives the game what the file gave it: the wrap-mode text and the
    // nodes past the two the editor edits.
    std::string m_WrapMode;
    std::vector<glm::vec3> m_ExtraLocationNodes;
    std::vector<glm::vec3> m_ExtraRotationNodes;
};
