#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/clock/Clock.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "leveldata/EditorTestRun.h"

class JSONNode;
class RESegmentInstance;
class RETileData;
class RETileInstance;
struct LevelRecordPlace;

// The level editor's main behaviour in the scene "Editor". It owns the master lists of every
// tile record and segment the editor knows, saves them as the two level files into the
// in-memory file table (and the level pair also to disk, so it outlives the program), loads
// them back, takes in what the level store sends, and starts test runs of the edited level in
// "main". The workspace built in the scene, the camera, the selection and the GUI come with the
// editor scene.
class REMain : public engine::Behaviour {
public:
    // Test runs: set while a level from the editor is played in "main"; the loaders then read
    // the temporary files and the runner the test speed.
    static inline bool& IsInTestingMode = EditorTestRun::IsInTestingMode;
    static inline bool& IsIncrementingSpeed = EditorTestRun::IsIncrementingSpeed;
    static inline float& TestingSpeed = EditorTestRun::TestingSpeed;  // cells per second

    static constexpr const char* TempFileName = "tempeditorfile";
    static constexpr const char* LevelDataFileName = "Assets/Resources/JSON/LevelData/ServerData";

    static REMain* Instance() { return s_Instance.Get(); }

    // Subscribes to the level store's events.
    void Awake() override;
    // Opens the level the game plays, unless a test run is under way.
    void Start() override;
    void OnDestroy() override;

    // ---- Master lists (REMainLevelFiles.cpp)
    std::vector<std::shared_ptr<RESegmentInstance>>& GetMasterSegmentList() { return m_MasterSegments; }
    std::vector<std::shared_ptr<RETileData>>& GetMasterTileList() { return m_MasterTiles; }
    // The first master tile (or segment) of that exact name, or none.
    std::shared_ptr<RETileData> GetTileByName(const std::string& name) const;
    std::shared_ptr<RESegmentInstance> GetSegmentByName(const std::string& name) const;

    // A new unsaved record in the master list, then the auto-save. A name that is not usable
    // (RENameRules) or already taken is refused with a log line, and none is returned.
    std::shared_ptr<RESegmentInstance> CreateNewSegment(const std::string& name);
    std::shared_ptr<RESegmentInstance> CreateNewSegment();  // "New Segment " + count
    // The tile object returned is not placed anywhere yet.
    std::shared_ptr<RETileInstance> CreateNewTile(const std::string& name);
    std::shared_ptr<RETileInstance> CreateNewTile();  // "New Tile " + count

    // The answers to the level store's delete requests: the record leaves the master list and
    // the workspace lists; tile objects of a deleted tile inside segments stay there.
    void DeleteSegment(const std::shared_ptr<RESegmentInstance>& seg);
    void DeleteTile(const std::shared_ptr<RETileData>& tile);

    // ---- Level files (REMainLevelFiles.cpp)
    void Save(const std::string& filename) { Save(filename, true); }
    // Writes filename + "_segments.json", then filename + "_tiles.json" into the file table;
    // with saveOnline, every unsaved record is first handed to the level store and marked
    // saved. The level pair (LevelDataFileName) also goes to disk.
    void Save(const std::string& filename, bool saveOnline);
    // The level pair, both files written, nothing uploaded; nothing without a running editor.
    static void SaveForStandaloneBuild();
    // Opens the level the game plays: the pair saved to disk when it is there, else the
    // shipped level.
    void Load();
    // Adds the records of both files of the pair. Nothing when either is missing, is not JSON
    // or holds a record the editor must refuse (the log names it); names already in the master
    // lists are skipped.
    void Load(const std::string& filename);
    void ParseTile(const JSONNode& tileNode);
    void ParseSegment(const JSONNode& segmentNode);
    // A segment record from a segment object; a non-empty name wins over the object's "Name".
    void ParseSegment(const std::string& name, const JSONNode& segmentNode);
    // Does nothing.
    void OverwriteTileData(const std::shared_ptr<RETileData>& source, const std::shared_ptr<RETileData>& dest);

    // ---- Level store events (REMain.cpp)
    void OnTileLoad(const std::string& name, const std::string& tileData);
    void OnSegmentLoad(const std::string& name, const std::string& segmentData);
    void OnRenameSuccess(const std::string& src, const std::string& dest, bool isTile);
    void OnDeleteResponse(const std::string& name, bool isTile);

    // Saves under the temporary name, sets the testing flag and loads the game scene.
    void StartTest();

    bool HasEverDownloaded() const { return m_HasEverDownloaded; }
    engine::Clock::TimePoint LastUpdateTime() const { return m_LastUpdateTime; }

private:
    std::string SegmentsText(bool saveOnline);
    std::string TilesText(bool saveOnline);
    void ParseTile(const JSONNode& tileNode, const LevelRecordPlace& place);
    void ParseSegment(const std::string& name, const JSONNode& segmentNode, const LevelRecordPlace& place);
    // Drops the records a failed load added and logs why.
    void DropSince(std::size_t tiles, std::size_t segments, const std::string& why);
    // Puts the level the game plays into the file table under LevelDataFileName.
    void OpenPlayedLevel();
    // The auto-save after a creation or a rename.
    void AutoSave() { Save(TempFileName, true); }

    static inline engine::Ref<REMain> s_Instance;
    std::vector<std::shared_ptr<RESegmentInstance>> m_MasterSegments;
    std::vector<std::shared_ptr<RETileData>> m_MasterTiles;
    // What the workspace builds in the scene: master segments and lone tile objects.
    std::vector<std::shared_ptr<RESegmentInstance>> m_WorkspaceSegments;
    std::vector<std::shared_ptr<RETileInstance>> m_WorkspaceTiles;
    bool m_HasEverDownloaded = false;
    engine::Clock::TimePoint m_LastUpdateTime{};
};
