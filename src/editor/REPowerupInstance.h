#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "editor/GUIPopup.h"
#include "editor/REChildInstances.h"
#include "editor/REGUIVector3Widget.h"
#include "engine/core/Ref.h"
#include "engine/gui/GuiRect.h"

namespace engine {
class GameObject;
}

// The editor's object of one power-up spot of a tile: a preview model by type under the tile's
// model, its hierarchy row, its inspector (type, spawn chance, global-chance flag, position) and
// keyboard moves.
class REPowerupInstance : public REChildInstance, public REPowerupSubscriber {
public:
    REPowerupInstance(RETileInstance* tile, std::shared_ptr<REPowerupData> data);
    ~REPowerupInstance() override;
    const std::shared_ptr<REPowerupData>& Data() const { return m_Data; }
    // Stops hearing the record; the destructor does so too.
    void Unsubscribe();
    engine::GameObject* PowerupMesh() const { return m_PowerupMesh.Get(); }
    const std::string& SpawnChanceText() const { return m_SpawnChanceStr; }

    // The preview template of a type.
    static std::string GetMeshResourcePathFromType(PowerUpType type);
    void SetMeshFromType(PowerUpType type);
    // Reads the spawn-chance text; text that is not a number leaves the record as it was.
    void ApplySpawnChanceText(const std::string& text);

    void _DrawGUIInHierarchy(int level) override;
    bool _DrawInspectorWindow() override;
    void _OnScreenSizeChanged() override;
    std::string _GetHeirarchyName() override;
    void _UpdateGUIWidgets() override;
    void _OnClickedInHeirarchy() override;
    void _AddToScene(engine::Transform* parent, const glm::vec3& position) override;
    void _SetPosition(const glm::vec3& position) override;
    void _RemoveFromScene() override;
    glm::vec3 _GetWorldPosition() override;
    void _Update(float dt) override;
    static void UpdateInspectorRect();

    void OnTypeChanged(PowerUpType type) override;
    void OnSpawnChanceChanged(float chance) override;
    void OnUseGlobalSpawnChanged(bool useGlobal) override;
    void OnPositionChanged(const glm::vec3& location) override;

    glm::vec3 LocalPosition() const override;

protected:
    const char* InspectorName() const override { return "Powerup Inspector"; }

private:
    std::shared_ptr<REPowerupData> m_Data;
    GUIPopup m_TypeDropDown;
    static inline std::vector<std::string> m_PowerupTypeDropdownContent;
    REGUIVector3Widget m_PositionWidget;
    engine::Ref<engine::GameObject> m_PowerupMesh;
    std::string m_SpawnChanceStr = "0";
    static inline engine::GuiRect m_InspectorWindowRect;
    static inline bool s_InspectorRectSet = false;
};
