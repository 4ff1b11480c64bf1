#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "editor/RELog.h"
#include "engine/clock/Clock.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "leveldata/EditorTestRun.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

class JSONNode;
class REBaseInstance;
class RESegmentInstance;
class RESelectableObject;
class RETileData;
class RETileInstance;
class csSmoothFollow;
struct LevelRecordPlace;

// The level editor's main behaviour in the scene "Editor", on the scene's camera. It owns the
// master lists of every tile record and segment the editor knows and the workspace of those built
// in the scene, saves them as the two level files into the in-memory file table (and the level
// pair also to disk, so it outlives the program), loads them back, takes in what the level store
// sends, and starts test runs of the edited level in "main". Each frame it runs the GUI's
// deferred operations, moves the camera after the selection, lays out the workspace and lets the
// selected objects edit themselves; its GUI pass draws the toolbox, the workspace hierarchy, the
// selection's inspector, the poly-count warning, the test-run panel and the open windows.
//
// Sections: test runs and files (REMain.cpp, REMainLevelFiles.cpp); frame (REMainFrame.cpp);
// camera (REMainCamera.cpp); selection (REMainSelection.cpp); workspace (REMainWorkspace.cpp);
// panels (REMainPanels.cpp); log capture (RELog.cpp).
class REMain : public engine::Behaviour {
public:
    // Test runs: set while a level from the editor is played in "main"; the loaders then read
    // the temporary files and the runner the test speed.
    static inline bool& IsInTestingMode = EditorTestRun::IsInTestingMode;
    static inline bool& IsIncrementingSpeed = EditorTestRun::IsIncrementingSpeed;
    static inline float& TestingSpeed = EditorTestRun::TestingSpeed;  // cells per second
    // The test speeds the editor offers and its keys keep to.
    static constexpr float MinTestingSpeed = 0.375f;
    static constexpr float MaxTestingSpeed = 0.55f;

    static constexpr const char* TempFileName = "tempeditorfile";
    static constexpr const char* LevelDataFileName = "Assets/Resources/JSON/LevelData/ServerData";

    REMain() = default;
    // A copy takes no lists: it is a fresh editor.
    REMain(const REMain& other) : engine::Behaviour(other) {}

    static REMain* Instance() { return s_Instance.Get(); }

    // Subscribes to the level store's events.
    void Awake() override;
    // Sets up the camera and opens the level the game plays (or, back from a test run, the level
    // that was tested) in the workspace, unless a test run is under way.
    void Start() override;
    void Update() override;
    // Queues the selection's gizmo lines for this frame's cameras.
    void LateUpdate() override;
    void OnGUI() override;
    void OnDestroy() override;

    // ---- Deferred GUI operations (REMainFrame.cpp)
    // What the GUI asks for while it is drawn, run at the start of the next frame, last queued
    // first. One that throws is logged and dropped.
    std::vector<std::function<void()>> PendingGUIOperations;
    void RunPendingGUIOperations();
    // The workspace is laid out again on the next frame.
    bool RequiresRefresh = false;
    // The pointer was over the drawn inspector in the last GUI pass.
    bool HasInteractedWithGUILastFrame = false;

    // ---- Selection (REMainSelection.cpp)
    // Without Control or Command the object becomes the selection (clicking the only selected
    // object keeps it); with one of them it is toggled in a multiple selection.
    void SetSelectedHeirarchyObject(const std::shared_ptr<REBaseInstance>& obj);
    void UnselectObjectIfSelected(const REBaseInstance* obj);
    void UnselectAllObjects();
    bool IsObjectSelected(const REBaseInstance* obj) const;
    // A click to select its object on the next frame, unless the pointer was on the inspector.
    void ScheduleSelectHeirarchyObject(RESelectableObject* selectableObj);
    const std::vector<std::shared_ptr<REBaseInstance>>& SelectedObjects() const { return m_SelectedHierarchyObjects; }

    // ---- Camera (REMainCamera.cpp)
    void InitCameraSettings();
    void UpdateCamera();
    void SetCameraTarget(const glm::vec3& pos) { m_CameraTargetTargetPosition = pos; }
    float CameraZoom() const { return m_CameraZoom; }
    float CameraHeight() const { return m_CameraHeight; }
    engine::GameObject* CameraTarget() const { return m_CameraTarget.Get(); }

    // ---- Frame (REMainFrame.cpp)
    void OnScreenSizeChanged();
    void UpdateSelectedObjects();
    // Grid-step and test-speed keys.
    void UpdateGrid();

    // ---- Panels (REMainPanels.cpp); each drawer says whether the pointer is over it.
    bool DrawToolbox();
    bool DrawHierarchy();
    // The pointer was on the hierarchy's list when it was last drawn. Its rows run on out of the
    // list's view (behind the inspector on a narrow screen), and only the rows in view take a press.
    bool HierarchyHasPointer() const { return m_HierarchyHasPointer; }
    void DrawInspectorWindow(REBaseInstance* obj);
    void DrawPolyCountWarning();
    // The test speed and "Play!".
    void DrawTestPanel();

    // ---- Workspace (REMainWorkspace.cpp)
    void CreateNewSegmentInWorkspace(const std::string& name);
    void CreateNewTileInWorkspace(const std::string& name);
    void CreateNewTileInSegment(const std::shared_ptr<RESegmentInstance>& segment, const std::string& name);
    void AddToWorkspace(const std::shared_ptr<RESegmentInstance>& seg);
    void AddToWorkspace(const std::shared_ptr<RETileInstance>& tile);
    void AddToWorkspace(const std::shared_ptr<RETileData>& tile);
    // Only with exactly one segment selected: a new tile object of the record joins it.
    void AddToSegment(const std::shared_ptr<RETileData>& data);
    void AddNewTileWithDataToSegment(const std::shared_ptr<RETileData>& tileData,
                                     const std::shared_ptr<RESegmentInstance>& segment);
    void RemoveFromWorkspace(const RESegmentInstance* seg);
    void RemoveFromWorkspace(const RETileInstance* tile);
    const std::vector<std::shared_ptr<RESegmentInstance>>& WorkspaceSegments() const { return m_WorkspaceSegments; }
    const std::vector<std::shared_ptr<RETileInstance>>& WorkspaceTiles() const { return m_WorkspaceTiles; }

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

    // The answers to the level store's delete requests: the record leaves the selection, the
    // master list and the workspace, taking its models with it; tile objects of a deleted tile
    // inside segments stay there.
    void DeleteSegment(const std::shared_ptr<RESegmentInstance>& seg);
    void DeleteTile(const std::shared_ptr<RETileData>& tile);

    // ---- Level files (REMainLevelFiles.cpp)
    void Save(const std::string& filename) { Save(filename, true); }
    // Writes filename + "_segments.json", then filename + "_tiles.json" into the file table;
    // with saveOnline, every unsaved record is first handed to the level store, and stays
    // unsaved until the store says the server has it. The level pair (LevelDataFileName) also
    // goes to disk.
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
    // The server has a record: it is saved, unless it has changed since that text was sent.
    void OnAddSuccess(const std::string& name, const std::string& data, bool isTile);

    // Saves under the temporary name, sets the testing flag and loads the game scene.
    void StartTest();

    bool HasEverDownloaded() const { return m_HasEverDownloaded; }
    engine::Clock::TimePoint LastUpdateTime() const { return m_LastUpdateTime; }

    // ---- Log capture (RELog.cpp)
    // Captured log lines, oldest first, at most RESettings::MaxDebugLogs; kept across scene
    // loads for the log window.
    static inline std::deque<RELog> DebugLogs;
    // Takes one log line; an error or exception opens the log window while an editor runs.
    static void DebugLogCallback(const std::string& condition, const std::string& stackTrace, RELog::Type type);
    // Nothing feeds the capture yet: the log window's lines come with it.
    static void InitDebugLogging() {}

private:
    // What the workspace held when a test run started, so the editor comes back to it.
    struct WorkspaceNames {
        std::vector<std::string> segments;
        std::vector<std::string> tiles;
    };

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
    // The workspace a designer finds: every segment of the level, or what was there before a
    // test run.
    void OpenWorkspace();
    WorkspaceNames CurrentWorkspaceNames() const;
    void LayOutWorkspace();
    void AddSelection(const std::shared_ptr<REBaseInstance>& obj);
    void ReadCameraKeys(float dt, float& zoomStep);
    // The editor's keys, unless a text field has the keyboard.
    static bool KeysActive();

    static inline engine::Ref<REMain> s_Instance;
    static inline std::optional<WorkspaceNames> s_WorkspaceBeforeTest;

    std::vector<std::shared_ptr<RESegmentInstance>> m_MasterSegments;
    std::vector<std::shared_ptr<RETileData>> m_MasterTiles;
    std::vector<std::shared_ptr<RESegmentInstance>> m_WorkspaceSegments;
    std::vector<std::shared_ptr<RETileInstance>> m_WorkspaceTiles;
    glm::vec2 m_WorkspaceHierarchyScrollVector{0.0f};
    bool m_HierarchyHasPointer = false;
    std::vector<std::shared_ptr<REBaseInstance>> m_SelectedHierarchyObjects;
    engine::Ref<engine::Camera> m_MainCamera;
    engine::Ref<csSmoothFollow> m_SmoothFollowCamera;
    engine::Ref<engine::GameObject> m_CameraTarget;
    glm::vec3 m_CameraTargetPosition{0.0f};
    glm::vec3 m_CameraTargetTargetPosition{0.0f};
    float m_CameraZoom = 1.0f;
    float m_CameraHeight = 1.0f;
    // (0, 0) at first, so the first frame counts as a change of size.
    glm::ivec2 m_ScreenSize{0, 0};
    bool m_HasEverDownloaded = false;
    engine::Clock::TimePoint m_LastUpdateTime{};
    engine::Ref<RESelectableObject> m_ScheduledSelectableObj;
};
