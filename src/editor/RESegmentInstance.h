#pragma once

#include <memory>
#include <string>
#include <vector>

#include "editor/GUIPopup.h"
#include "editor/REBaseInstance.h"
#include "engine/core/Ref.h"
#include "engine/gui/GuiRect.h"
#include "world/SegmentSpawnLoc.h"

namespace engine {
class GameObject;
}

class RETileInstance;

// The editor's record of a segment and its editor object: a named run of tiles with the rules the
// game uses to pick it (spawn location, lowest and highest run speed, the time it stays locked
// after use, a test flag and an editor-only flag), its peak triangle count and an unsaved flag
// for the upload to the level store. In the workspace it builds an empty render parent and lines
// its tiles up under it, one tile length apart, each hill lowering those behind it. It draws its
// hierarchy row and inspector and writes the segment object of the segments file.
class RESegmentInstance : public REBaseInstance {
public:
    // Along the running direction, and the drop behind a hill: the game's cells are placed the
    // same way.
    static constexpr float TileLength = 39.99f;
    static constexpr float HillDrop = 10.0f;

    RESegmentInstance();
    ~RESegmentInstance() override;

    const std::string& Name() const { return m_Name; }
    // Does not mark the segment unsaved: a rename goes through the level store.
    void SetName(std::string name) { m_Name = std::move(name); }
    float MinSpawn() const { return m_MinSpawn; }
    void SetMinSpawn(float v);
    float MaxSpawn() const { return m_MaxSpawn; }
    void SetMaxSpawn(float v);
    int MaxPolyCount() const { return m_MaxPolyCount; }
    void SetMaxPolyCount(int v);
    bool ShouldTest() const { return m_ShouldTest; }
    void SetShouldTest(bool v);
    bool IsDirty() const { return m_IsDirty; }
    void SetIsDirty(bool v) { m_IsDirty = v; }
    bool IsEditorDevVersion() const { return m_IsEditorDevVersion; }
    void SetIsEditorDevVersion(bool v);
    SegmentSpawnLoc SegmentLocation() const { return m_SegmentLocation; }
    // A built segment builds its tiles again, since a Run tile's model follows the location.
    void SetSegmentLocation(SegmentSpawnLoc v);
    // Seconds the game keeps the segment locked after using it; kept as the file gave it.
    float TimeUntilNextAllowed() const { return m_TimeUntilNextAllowed; }
    void SetTimeUntilNextAllowed(float v);
    engine::GameObject* RenderParent() const { return m_RenderParent.Get(); }

    // ---- Tile list
    const std::vector<std::shared_ptr<RETileInstance>>& Tiles() const { return m_Tiles; }
    void AddTileToSegment(std::shared_ptr<RETileInstance> t) { AddTileToSegment(std::move(t), true); }
    // Appends the tile, built in the scene when `addToScene`, and marks the segment unsaved.
    void AddTileToSegment(std::shared_ptr<RETileInstance> t, bool addToScene);
    void MoveTileUpList(RETileInstance* t);
    void MoveTileDownList(RETileInstance* t);
    void RemoveTileFromList(RETileInstance* t);

    // ---- Triangle counts
    int GetPolysAtTileIndex(int index) const;
    // The largest sum over `numTilesToCheck` consecutive tiles.
    int GetMaxPolys(int numTilesToCheck) const;

    // The segment object of the segments file, in one line. A tile is written by its record's
    // name.
    std::string ConstructJSONString() const;

    // ---- Editor object (RESegmentInstance.cpp, hierarchy and inspector in RESegmentInstanceGUI.cpp)
    void _DrawGUIInHierarchy(int level) override;
    void _DrawExpandedGUI(int level) override;
    bool _DrawInspectorWindow() override;
    void _OnScreenSizeChanged() override;
    std::string _GetHeirarchyName() override;
    void _UpdateGUIWidgets() override;
    void _AddToScene(engine::Transform* parent, const glm::vec3& position) override;
    void _SetPosition(const glm::vec3& position) override;
    void _RemoveFromScene() override;
    // Lines the tiles up: 39.99 apart, 10 lower behind every hill.
    void _RefreshPositions() override;
    glm::vec3 _GetWorldPosition() override;
    int _GetPolyCountIncludingChildren() override;
    void _Refresh() override;

    // ---- Inspector parts
    void DrawNameWidget();
    void DrawTypeDropdownWidget();
    void DrawMinMaxWidget();
    void DrawButtonsWidget();
    static void UpdateInspectorRect();

private:
    // A spawn distance field: it shows the value, except while being typed in, and stores
    // whatever parses as a number of at least 0.
    struct SpawnField {
        std::string text;
    };
    void DrawSpawnField(const char* label, SpawnField& field, float value, void (RESegmentInstance::*set)(float));
    void BuildTiles();

    std::string m_Name;
    float m_MinSpawn = 0.0f;
    float m_MaxSpawn = 0.0f;
    std::vector<std::shared_ptr<RETileInstance>> m_Tiles;
    int m_MaxPolyCount = 0;
    bool m_ShouldTest = false;
    bool m_IsDirty = true;
    bool m_IsEditorDevVersion = false;
    SegmentSpawnLoc m_SegmentLocation = SegmentSpawnLoc::Anywhere;
    float m_TimeUntilNextAllowed = 0.0f;
    engine::Ref<engine::GameObject> m_RenderParent;
    static inline engine::GuiRect m_InspectorWindowRect;
    GUIPopup m_TypeDropDown;
    static inline std::vector<std::string> m_TileTypeDropdownContent;
    SpawnField m_MinField;
    SpawnField m_MaxField;
};
