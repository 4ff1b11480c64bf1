#pragma once

#include <memory>
#include <string>
#include <vector>

#include "world/SegmentSpawnLoc.h"

class RETileInstance;

// The editor's record of a segment: a named run of tiles with the rules the game uses to pick
// it (spawn location, lowest and highest run speed, the time it stays locked after use, a test
// flag and an editor-only flag) and an unsaved flag for the upload to the level store. It
// writes the segment object of the segments file. Its scene models, hierarchy row and inspector
// come with the editor's workspace.
class RESegmentInstance {
public:
    RESegmentInstance() = default;
    RESegmentInstance(const RESegmentInstance&) = delete;
    RESegmentInstance& operator=(const RESegmentInstance&) = delete;

    const std::string& Name() const { return m_Name; }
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
    void SetSegmentLocation(SegmentSpawnLoc v);
    // Seconds the game keeps the segment locked after using it; kept as the file gave it.
    float TimeUntilNextAllowed() const { return m_TimeUntilNextAllowed; }
    void SetTimeUntilNextAllowed(float v);

    const std::vector<std::shared_ptr<RETileInstance>>& Tiles() const { return m_Tiles; }
    void AddTileToSegment(std::shared_ptr<RETileInstance> t) { AddTileToSegment(std::move(t), true); }
    // Appends the tile and marks the segment unsaved; the scene models come with the workspace.
    void AddTileToSegment(std::shared_ptr<RETileInstance> t, bool addToScene);

    // The segment object of the segments file, in one line. A tile is written by its record's
    // name.
    std::string ConstructJSONString() const;
    void _UpdateGUIWidgets() {}

private:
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
};
