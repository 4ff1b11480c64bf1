#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "editor/GUIPopup.h"
#include "editor/RECoinSetInstance.h"
#include "editor/REChildInstances.h"
#include "editor/REGUIFloatWidget.h"
#include "editor/REGUIVector3Widget.h"
#include "engine/core/Ref.h"
#include "engine/gui/GuiRect.h"

namespace engine {
class GameObject;
}

// The editor's object of one obstacle of a tile: its template model at the start pose under the
// tile's model, a ghost at the end pose while selected, a start-to-end line and a bounds box, its
// hierarchy row with its coin sets below it, its inspector and the keyboard moves of its start
// and end poses. It owns one coin-set object per coin set of the record.
class REObstacleInstance : public REChildInstance, public REObstacleSubscriber {
public:
    REObstacleInstance(RETileInstance* tile, std::shared_ptr<REObstacleData> data);
    ~REObstacleInstance() override;
    const std::shared_ptr<REObstacleData>& Data() const { return m_Data; }
    // Stops hearing the record; the destructor does so too.
    void Unsubscribe();
    // The tile calls this when it goes or lets the obstacle go: nothing here reaches it again.
    void ForgetTile();

    // The template of a kind; a value outside the table shows the bendy bus.
    static std::string GetMeshResourcePathFromType(KXObstacleType type);
    void SetMeshFromType(KXObstacleType type);

    engine::GameObject* ObstacleMesh() const { return m_ObstacleMesh.Get(); }
    engine::GameObject* ObstacleEndMesh() const { return m_ObstacleEndMesh.Get(); }
    const std::vector<std::shared_ptr<RECoinSetInstance>>& EditorCoinSets() const { return m_EditorCoinSets; }
    const glm::vec3& BoundsMin() const { return m_BoundsMin; }
    const glm::vec3& BoundsMax() const { return m_BoundsMax; }
    static const std::vector<std::string>& ObstacleTypeDropdownContent() { return m_ObstacleTypeDropdownContent; }

    // ---- Editor object
    void _DrawGUIInHierarchy(int level) override;
    void _DrawExpandedGUI(int level) override;
    bool _DrawInspectorWindow() override;
    void _OnScreenSizeChanged() override;
    std::string _GetHeirarchyName() override;
    void _UpdateGUIWidgets() override;
    void _OnLostFocusInHeirarchy() override;
    void _AddToScene(engine::Transform* parent, const glm::vec3& position) override;
    void _SetPosition(const glm::vec3&) override {}
    void _RemoveFromScene() override;
    void _RefreshPositions() override {}
    glm::vec3 _GetWorldPosition() override;
    void _OnPostRender() override;
    engine::Transform* GetCurrentTransform() override;
    void RemoveChild(REBaseInstance* child) override;
    // Coin sets of an obstacle are not duplicated from the keyboard.
    void Duplicate(const RECoinSetData&) override {}
    void _Update(float dt) override;
    static void UpdateInspectorRect();

    // ---- The record's notifications
    void OnTypeChanged(KXObstacleType type) override;
    void OnScaleChanged(float scale) override;
    void OnSpeedChanged(float speed) override;
    void OnRotationSpeedChanged(float speed) override;
    void OnActivationDistanceChanged(float distance) override;
    void OnRotationActivationDistanceChanged(float distance) override;
    void OnPositionsChanged(const glm::vec3& startPos, const glm::vec3& endPos) override;
    void OnRotationsChanged(const glm::vec3& startRot, const glm::vec3& endRot) override;
    void OnAnimationOverrideChanged(KXObstacleDefinition::AnimationType animationType) override;
    void OnHitSoundChanged(KXObstacleDefinition::HitSound hitSound) override;
    void OnIdleSoundChanged(KXObstacleDefinition::IdleSound idleSound) override;
    void OnCoinSetCreated(const std::shared_ptr<RECoinSetData>& set) override;
    void OnCoinSetRemoved(const std::shared_ptr<RECoinSetData>& set) override;

    // Queues the removal of the set's record from the obstacle and its deselection.
    void RemoveFromTile(const RECoinSetInstance* set);

    glm::vec3 LocalPosition() const override;

protected:
    const char* InspectorName() const override { return "Obstacle Inspector"; }

private:
    void ParentObjectToTile(engine::GameObject* obj);
    void UpdateEndGhost();
    void MovePoses(const glm::vec3& d, const glm::vec3& t);
    void StepLane(float laneX);
    void AddCoinSetToScene(RECoinSetInstance& set);

    std::shared_ptr<REObstacleData> m_Data;
    REGUIVector3Widget m_StartPositionWidget, m_EndPositionWidget, m_StartRotationWidget, m_EndRotationWidget;
    REGUIFloatWidget m_ActivationDistanceWidget{"Activation Distance", 0.0f};
    REGUIFloatWidget m_RotationActivationDistanceWidget{"Rotation Activation Distance", 0.0f};
    REGUIFloatWidget m_SpeedWidget{"Speed", 0.0f};
    REGUIFloatWidget m_RotationSpeedWidget{"Rotation Speed", 0.0f};
    GUIPopup m_TypeDropDown, m_HitSoundDropDown, m_IdleSoundDropDown, m_AnimationOverrideDropDown;
    static inline std::vector<std::string> m_ObstacleTypeDropdownContent;
    static inline std::vector<std::string> m_HitSoundDropdownContent;
    static inline std::vector<std::string> m_IdleSoundDropdownContent;
    static inline std::vector<std::string> m_AnimationOverrideDropDownContent;
    // Weak: the models go with the tile's model when it is destroyed first.
    engine::Ref<engine::GameObject> m_ObstacleMesh;
    engine::Ref<engine::GameObject> m_ObstacleEndMesh;
    std::string m_MeshPath;
    glm::vec3 m_BoundsMin{0.0f}, m_BoundsMax{0.0f};
    static inline engine::GuiRect m_InspectorWindowRect;
    static inline bool s_InspectorRectSet = false;
    std::vector<std::shared_ptr<RECoinSetInstance>> m_EditorCoinSets;
};
