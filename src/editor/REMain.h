#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class JSONNode;
class RESegmentInstance;
class RETileData;

// The level editor's main behaviour in the scene "Editor": it owns the master lists of every
// tile record and segment the editor knows, saves them as the two level files into the
// in-memory file table, loads them back, and starts test runs of the edited level in "main".
class REMain : public engine::Behaviour {
public:
    // Test runs: set while a level from the editor is played in "main"; the loaders then read
    // the temporary files and the runner the test speed.
    static inline bool IsInTestingMode = false;
    static inline bool IsIncrementingSpeed = false;
    static inline float TestingSpeed = 0.375f;  // cells per second

    static constexpr const char* TempFileName = "tempeditorfile";
    static constexpr const char* LevelDataFileName = "Assets/Resources/JSON/LevelData/ServerData";

    static REMain* Instance() { return s_Instance.Get(); }

    void Awake() override;
    void OnDestroy() override;

    std::vector<std::shared_ptr<RESegmentInstance>>& GetMasterSegmentList() { return m_MasterSegments; }
    std::vector<std::shared_ptr<RETileData>>& GetMasterTileList() { return m_MasterTiles; }
    // The first master tile of that exact name, or none.
    std::shared_ptr<RETileData> GetTileByName(const std::string& name) const;

    void Save(const std::string& filename) { Save(filename, true); }
    // Writes filename + "_segments.json", then filename + "_tiles.json"; with saveOnline, every
    // unsaved record is first handed to the level store and marked saved.
    void Save(const std::string& filename, bool saveOnline);
    // Adds the records of both files of the pair; nothing when either is missing or not JSON.
    void Load(const std::string& filename);
    void ParseTile(const JSONNode& tileNode);
    void ParseSegment(const JSONNode& segmentNode);
    // A segment record from a segment object; a non-empty name wins over the object's "Name".
    void ParseSegment(const std::string& name, const JSONNode& segmentNode);

    // Saves under the temporary name, sets the testing flag and loads the game scene.
    void StartTest();

private:
    std::string SegmentsText(bool saveOnline);
    std::string TilesText(bool saveOnline);

    static inline engine::Ref<REMain> s_Instance;
    std::vector<std::shared_ptr<RESegmentInstance>> m_MasterSegments;
    std::vector<std::shared_ptr<RETileData>> m_MasterTiles;
};
