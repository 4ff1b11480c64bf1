#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "editor/GUIPopup.h"
#include "editor/REBaseInstance.h"
#include "engine/core/Ref.h"
#include "engine/gui/GuiRect.h"
#include "leveldata/RERecordSubscribers.h"
#include "world/enCellType.h"

namespace engine {
class GameObject;
}

class RETileData;
class RESegmentInstance;
class REPowerupInstance;
class REObstacleInstance;
class RECoinInstance;
class RECoinSetInstance;
class RECoinCurveInstance;

// The editor's object of one tile record, lone in the workspace or inside a segment. It shows the
// model of the tile's cell type, owns one child object per power-up, obstacle, coin, coin set and
// coin arc of the record (placed under the model), draws the tile's hierarchy row, inspector and
// grid, keeps its triangle counts, and turns the record's changes into scene changes. Several
// tile objects may show one record; each follows every change of it. It hears its record from
// construction until it is taken out of its segment or the workspace (or dies).
class RETileInstance : public REBaseInstance, public RETileSubscriber {
public:
    explicit RETileInstance(std::shared_ptr<RETileData> data);
    ~RETileInstance() override;

    const std::shared_ptr<RETileData>& Data() const { return data; }
    // The segment the object belongs to, set by the segment; none for a lone tile. The segment
    // clears it when it goes.
    RESegmentInstance* CurrentParent = nullptr;
    engine::GameObject* TileMesh() const { return m_TileMesh.Get(); }
    const glm::vec3& Position() const { return m_Position; }
    // Triangle counts by group ("Scenery", "Coins", obstacle kinds, "Powerups"), in that order.
    const std::vector<std::pair<std::string, int>>& PolyCounts() const { return m_PolyCounts; }

    const std::vector<std::shared_ptr<REPowerupInstance>>& EditorPowerups() const { return m_EditorPowerups; }
    const std::vector<std::shared_ptr<REObstacleInstance>>& EditorObstacles() const { return m_EditorObstacles; }
    const std::vector<std::shared_ptr<RECoinInstance>>& EditorCoins() const { return m_EditorCoins; }
    const std::vector<std::shared_ptr<RECoinSetInstance>>& EditorCoinSets() const { return m_EditorCoinSets; }
    const std::vector<std::shared_ptr<RECoinCurveInstance>>& EditorCoinCurves() const { return m_EditorCoinCurves; }

    // ---- Editor object (RETileInstance.cpp, hierarchy and inspector in RETileInstanceGUI.cpp)
    void _DrawGUIInHierarchy(int level) override;
    void _DrawExpandedGUI(int level) override;
    bool _DrawInspectorWindow() override;
    void _OnScreenSizeChanged() override;
    std::string _GetHeirarchyName() override;
    void _UpdateGUIWidgets() override;
    void _AddToScene(engine::Transform* parent, const glm::vec3& position) override;
    void _SetPosition(const glm::vec3& position) override;
    void _RemoveFromScene() override;
    glm::vec3 _GetWorldPosition() override;
    // The grid over the tile.
    void _OnPostRender() override;
    engine::Transform* GetCurrentTransform() override;
    void RemoveChild(REBaseInstance* obj) override;
    int _GetPolyCountIncludingChildren() override;
    void Duplicate(const RECoinSetData& data) override;
    void Duplicate(const RECoinCurveData& data) override;
    void _SetDirty() override;

    // ---- The record's notifications
    void OnTileTypeChanged(enCellType type) override;
    void OnCoinCreated(const std::shared_ptr<RECoinData>& coin) override;
    void OnCoinSetCreated(const std::shared_ptr<RECoinSetData>& set) override;
    void OnCoinCurveCreated(const std::shared_ptr<RECoinCurveData>& curve) override;
    void OnObstacleCreated(const std::shared_ptr<REObstacleData>& obs) override;
    void OnPowerupCreated(const std::shared_ptr<REPowerupData>& pow) override;
    void OnCoinRemoved(const std::shared_ptr<RECoinData>& coin) override;
    void OnCoinSetRemoved(const std::shared_ptr<RECoinSetData>& set) override;
    void OnCoinCurveRemoved(const std::shared_ptr<RECoinCurveData>& curve) override;
    void OnObstacleRemoved(const std::shared_ptr<REObstacleData>& obs) override;
    void OnPowerupRemoved(const std::shared_ptr<REPowerupData>& pow) override;

    // ---- Child requests; the removals are deferred, the duplicates act at once.
    void RemoveFromTile(const REPowerupInstance* child);
    void RemoveFromTile(const REObstacleInstance* child);
    void RemoveFromTile(const RECoinInstance* child);
    void RemoveFromTile(const RECoinSetInstance* child);
    void RemoveFromTile(const RECoinCurveInstance* child);
    void Duplicate(const REPowerupData& record);
    void Duplicate(const REObstacleData& record);
    void Duplicate(const RECoinData& record);
    // Opens the tile's row; with the create-and-select key held, queues the child's selection.
    void SelectChildObject(const std::shared_ptr<REBaseInstance>& newObj);

    // ---- Segment and workspace requests (deferred)
    void MoveUpParentSegmentList(RESegmentInstance* parent);
    void MoveDownParentSegmentList(RESegmentInstance* parent);
    void RemoveFromParentSegment(RESegmentInstance* parent);
    void RemoveFromWorkspace();

    // ---- Inspector parts (RETileInstanceGUI.cpp)
    void DrawNameWidget();
    void DrawTypeDropdownWidget();
    void DrawButtonsWidget();
    static void UpdateInspectorRect();

    // ---- Counting
    void UpdatePolyCounts();
    static void SetDictValue(std::vector<std::pair<std::string, int>>& dict, const std::string& key, int val);
    static void AddToDictValue(std::vector<std::pair<std::string, int>>& dict, const std::string& key, int val);

    // ---- Model
    void SetMeshFromType(enCellType type);
    std::string GetResourcePathFromType(enCellType type) const;

private:
    template <class Child, class Record>
    void AddChild(std::vector<std::shared_ptr<Child>>& list, const std::shared_ptr<Record>& record);
    template <class Child, class Record>
    void DropChild(std::vector<std::shared_ptr<Child>>& list, const std::shared_ptr<Record>& record);
    template <class Child, class Remove>
    void DeferRemoval(const Child* child, Remove remove);
    void DeferOnParent(RESegmentInstance* parent, void (RESegmentInstance::*op)(RETileInstance*));
    // Each child, in the order they are built and counted: coins, obstacles, power-ups, coin
    // sets, coin arcs.
    template <class Fn>
    void ForEachChild(Fn&& fn) const;

    std::shared_ptr<RETileData> data;
    std::vector<std::shared_ptr<REPowerupInstance>> m_EditorPowerups;
    std::vector<std::shared_ptr<REObstacleInstance>> m_EditorObstacles;
    std::vector<std::shared_ptr<RECoinInstance>> m_EditorCoins;
    std::vector<std::shared_ptr<RECoinSetInstance>> m_EditorCoinSets;
    std::vector<std::shared_ptr<RECoinCurveInstance>> m_EditorCoinCurves;
    GUIPopup m_TypeDropDown;
    static inline std::vector<std::string> m_TileTypeDropdownContent;
    engine::Ref<engine::GameObject> m_TileMesh;
    engine::Ref<engine::Transform> m_Parent;
    glm::vec3 m_Position{0.0f};
    bool m_SelectNextCreatedObject = false;
    static inline engine::GuiRect m_InspectorWindowRect;
    std::vector<std::pair<std::string, int>> m_PolyCounts;
};
