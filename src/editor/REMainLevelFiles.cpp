// REMain's master lists and level files: creating, deleting, saving, loading and parsing.
#include <algorithm>

#include "editor/REDataStore.h"
#include "editor/REMain.h"
#include "editor/RESegmentInstance.h"
#include "editor/RETileInstance.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "foundation/util/ZKDebug.h"
#include "foundation/util/ZKFile.h"
#include "leveldata/JSONNode.h"
#include "leveldata/LevelDataError.h"
#include "leveldata/LevelEnums.h"
#include "leveldata/LevelFields.h"
#include "leveldata/REFields.h"
#include "leveldata/RENameRules.h"
#include "leveldata/RETileData.h"
#include "leveldata/SavedLevelFiles.h"

namespace {

// A name the files cannot carry or one already taken is refused with a log line.
bool Refused(const char* kind, const std::string& name, bool taken) {
    // An empty text means the name is acceptable. A broken name rule is reported ahead of a taken
    // name.
    std::string problem = RENameRules::Problem(name);
    if (problem.empty() && taken) problem = "The name is taken.";
    if (problem.empty()) return false;
    ZKDebug::LogWarning(std::string(kind) + " \"" + name + "\" not made: " + problem);
    return true;
}

// Removes each entry that points to the same object, so [A, B, A] without A becomes [B]. The item
// must not be a reference into the list itself, since std::remove moves elements while it still
// compares against it; callers pass their own copy.
template <class T>
void EraseAll(std::vector<std::shared_ptr<T>>& list, const std::shared_ptr<T>& item) {
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

}  // namespace

// ---- Master lists

std::shared_ptr<RETileData> REMain::GetTileByName(const std::string& name) const {
    // Names are compared exactly, case included, and the first match in list order wins.
    for (const auto& tile : m_MasterTiles) {
        if (tile->Name == name) return tile;
    }
    return nullptr;
}

// Null means no such segment, which creation and parsing both read as the name being free.
std::shared_ptr<RESegmentInstance> REMain::GetSegmentByName(const std::string& name) const {
    for (const auto& segment : m_MasterSegments) {
        if (segment->Name() == name) return segment;
    }
    return nullptr;
}

// Returns null when the name is refused, so callers must check. The new segment joins the master
// list only; it is not put in the workspace here.
std::shared_ptr<RESegmentInstance> REMain::CreateNewSegment(const std::string& name) {
    if (Refused("Segment", name, GetSegmentByName(name) != nullptr)) return nullptr;
    auto segment = std::make_shared<RESegmentInstance>();
    m_MasterSegments.push_back(segment);
    segment->SetName(name);
    // Called after the segment is listed and named, so the list is complete by the time of the
    // save.
    AutoSave();
    return segment;
}

std::shared_ptr<RESegmentInstance> REMain::CreateNewSegment() {
    // The number is the present size of the list, so an empty list gives "New Segment 0". The name
    // still passes through the taken check, and the result can be null.
    return CreateNewSegment("New Segment " + std::to_string(m_MasterSegments.size()));
}

// The master list holds the tile's data, while the caller gets a new instance that shares it. Null
// means the name was refused.
std::shared_ptr<RETileInstance> REMain::CreateNewTile(const std::string& name) {
    if (Refused("Tile", name, GetTileByName(name) != nullptr)) return nullptr;
    auto tile = std::make_shared<RETileData>();
    m_MasterTiles.push_back(tile);
    tile->Name = name;
    AutoSave();
    return std::make_shared<RETileInstance>(tile);
}

std::shared_ptr<RETileInstance> REMain::CreateNewTile() {
    return CreateNewTile("New Tile " + std::to_string(m_MasterTiles.size()));
}

void REMain::DeleteSegment(const std::shared_ptr<RESegmentInstance>& seg) {
    if (!seg) return;
    const std::shared_ptr<RESegmentInstance> keep = seg;  // seg may be an element of a list below
    // Done while the segment is still listed and alive, so the selection never holds a segment
    // that has left the lists.
    UnselectObjectIfSelected(keep.get());
    // A deleted segment's models would otherwise stay in the scene, selecting nothing.
    if (std::find(m_WorkspaceSegments.begin(), m_WorkspaceSegments.end(), keep) != m_WorkspaceSegments.end()) {
        keep->_RemoveFromScene();
        // The remaining segments are laid out again by the next Update that sees this flag, not
        // here.
        RequiresRefresh = true;
    }
    EraseAll(m_WorkspaceSegments, keep);
    EraseAll(m_MasterSegments, keep);
}

void REMain::DeleteTile(const std::shared_ptr<RETileData>& tile) {
    if (!tile) return;
    // The argument may refer to an element of the master list or to a pointer held by an instance
    // erased below. This copy keeps the data alive and the comparisons valid to the end.
    const std::shared_ptr<RETileData> keep = tile;
    // Several instances can show the same data, so the whole list is searched. Going backwards, an
    // erase shifts only entries already visited: in [A, B, A] index 2 goes, then 1 is kept, then 0
    // goes.
    for (std::size_t i = m_WorkspaceTiles.size(); i-- > 0;) {
        // A copy, so the instance outlives its removal from the list.
        const std::shared_ptr<RETileInstance> shown = m_WorkspaceTiles[i];
        if (shown->Data() != keep) continue;
        UnselectObjectIfSelected(shown.get());
        shown->_RemoveFromScene();
        m_WorkspaceTiles.erase(m_WorkspaceTiles.begin() + static_cast<std::ptrdiff_t>(i));
        RequiresRefresh = true;
    }
    EraseAll(m_MasterTiles, keep);
}

void REMain::OverwriteTileData(const std::shared_ptr<RETileData>&, const std::shared_ptr<RETileData>&) {}

// ---- Saving

std::string REMain::SegmentsText(bool saveOnline) {
    std::string text = "{\"Version\":1,\"Level\":\"default\",\"Segments\":[";
    for (std::size_t i = 0; i < m_MasterSegments.size(); ++i) {
        RESegmentInstance& segment = *m_MasterSegments[i];
        const std::string object = segment.ConstructJSONString();
        // Only segments changed since they were last marked unchanged are uploaded, but the text
        // returned holds them all.
        if (saveOnline && segment.IsDirty()) {
            engine::Log::Info("SAVE ONLINE ");
            // The last argument tells the record kinds apart: false here for a segment, true in
            // TilesText for a tile.
            REDataStore::Instance().Add(segment.Name(), object, false);
        }
        // The comma goes before each object but the first, so two objects give {..},{..} and an
        // empty list gives a valid empty array.
        if (i != 0) text += ',';
        text += object;
    }
    return text + "]}";
}

// Works as SegmentsText does, but its header has no "Level" entry. Load looks for the list under
// "Tiles", so the key must stay the same in both places.
std::string REMain::TilesText(bool saveOnline) {
    std::string text = "{\"Version\":1,\"Tiles\":[";
    for (std::size_t i = 0; i < m_MasterTiles.size(); ++i) {
        RETileData& tile = *m_MasterTiles[i];
        const std::string object = tile.ConstructJSONString();
        if (saveOnline && tile.IsDirty()) {
            REDataStore::Instance().Add(tile.Name, object, true);
        }
        if (i != 0) text += ',';
        text += object;
    }
    return text + "]}";
}

// The filename is a base without an ending: "x" gives "x_segments.json" and "x_tiles.json", the
// same pair of names that Load builds.
void REMain::Save(const std::string& filename, bool saveOnline) {
    ZKDebug::Log("Save");
    // Segments are written (and uploaded) before tiles.
    const std::string segments = SegmentsText(saveOnline);
    ZKFile::WriteAllText(filename + "_segments.json", segments);
    const std::string tiles = TilesText(saveOnline);
    ZKFile::WriteAllText(filename + "_tiles.json", tiles);
    // The file table ends with the program; the level pair is also kept on disk so a designer's
    // save is still there next time, for the editor and for the game.
    if (filename != LevelDataFileName || !SavedLevelFiles::Folder()) return;
    // A failed disk write is only logged; the pair written to the file table above stays usable
    // for this session.
    std::string why;
    if (!SavedLevelFiles::Write(segments, tiles, &why)) {
        ZKDebug::LogError("The level could not be kept on disk: " + why);
    }
}

void REMain::SaveForStandaloneBuild() {
    // Does nothing when no editor exists. False keeps this save from uploading any records.
    if (REMain* editor = Instance()) editor->Save(LevelDataFileName, false);
}

// ---- Loading

void REMain::Load() {
    ZKDebug::Log("Load");
    // The level store's records come when the designer asks for them ("Download").
    OpenPlayedLevel();
    // If no source had the level, the pair is still absent here, and this call logs that and
    // returns.
    Load(LevelDataFileName);
}

// Fills the file table from the first source that has the level: what is already there, then the
// save on disk, then the packaged resources. A pair already in the table is left alone, so it is
// not replaced by an older save.
void REMain::OpenPlayedLevel() {
    const std::string base = LevelDataFileName;
    if (ZKFile::Exists(base + "_tiles.json") && ZKFile::Exists(base + "_segments.json")) return;
    std::optional<std::string> tiles = SavedLevelFiles::Read(SavedLevelFiles::TilesName);
    std::optional<std::string> segments = SavedLevelFiles::Read(SavedLevelFiles::SegmentsName);
    // One missing half replaces both, so tiles and segments come from the same source and the tile
    // names in the segments match.
    if (!tiles || !segments) {
        tiles = engine::Resources::LoadText(std::string("JSON/LevelData/") + SavedLevelFiles::TilesName);
        segments = engine::Resources::LoadText(std::string("JSON/LevelData/") + SavedLevelFiles::SegmentsName);
    }
    // Writes both files or neither.
    if (!tiles || !segments) return;
    ZKFile::WriteAllText(base + "_tiles.json", *tiles);
    ZKFile::WriteAllText(base + "_segments.json", *segments);
}

void REMain::Load(const std::string& filename) {
    const std::string tilesPath = filename + "_tiles.json";
    const std::string segmentsPath = filename + "_segments.json";
    if (!ZKFile::Exists(tilesPath) || !ZKFile::Exists(segmentsPath)) {
        ZKDebug::Log("Tile/Segment file doesn't exist");
        return;
    }
    // Parsing only appends to the lists, so these sizes mark where this load begins. With 5 tiles
    // before and 3 read when a record fails, DropSince cuts the list back to 5.
    const std::size_t tilesBefore = m_MasterTiles.size();
    const std::size_t segmentsBefore = m_MasterSegments.size();
    try {
        // Both texts are parsed before any record is added, so a syntax error in either file
        // leaves the lists untouched.
        const JSONNode tiles = JSONNode::Parse(ZKFile::ReadAllText(tilesPath));
        const JSONNode segments = JSONNode::Parse(ZKFile::ReadAllText(segmentsPath));
        // Tiles first, so the segments find their tiles by name.
        const std::vector<JSONNode>& tileNodes = LevelFields(tiles, LevelRecordPlace{tilesPath, ""}).List("Tiles");
        for (std::size_t i = 0; i < tileNodes.size(); ++i) {
            // Tells an error message which record is meant, for example: tile "Ramp" (index 0).
            // The index counts from zero.
            const std::string where = "tile \"" + tileNodes[i]["Name"].Value() + "\" (index " + std::to_string(i) + ")";
            ParseTile(tileNodes[i], LevelRecordPlace{tilesPath, where});
        }
        const std::vector<JSONNode>& segmentNodes =
            LevelFields(segments, LevelRecordPlace{segmentsPath, ""}).List("Segments");
        for (std::size_t i = 0; i < segmentNodes.size(); ++i) {
            const std::string where =
                "segment \"" + segmentNodes[i]["Name"].Value() + "\" (index " + std::to_string(i) + ")";
            // The empty name makes ParseSegment use the one in the record.
            ParseSegment("", segmentNodes[i], LevelRecordPlace{segmentsPath, where});
        }
    } catch (const JSONNode::ParseError& e) {
        DropSince(tilesBefore, segmentsBefore, "Error Loading [" + filename + "]: " + e.what());
    } catch (const LevelDataError& e) {  // a record the editor must refuse
        DropSince(tilesBefore, segmentsBefore, "Error Loading [" + filename + "]: " + e.what());
    }
}

// The arguments are list sizes taken before the load, and neither list may have shrunk below them
// since. Entries from earlier loads are kept.
void REMain::DropSince(std::size_t tiles, std::size_t segments, const std::string& why) {
    // Nothing of a pair that fails stays half-read.
    m_MasterSegments.erase(m_MasterSegments.begin() + static_cast<std::ptrdiff_t>(segments), m_MasterSegments.end());
    m_MasterTiles.erase(m_MasterTiles.begin() + static_cast<std::ptrdiff_t>(tiles), m_MasterTiles.end());
    ZKDebug::LogError(why);
}

// ---- Parsing

void REMain::ParseTile(const JSONNode& tileNode) {
    ParseTile(tileNode, LevelRecordPlace{"tile", "tile \"" + tileNode["Name"].Value() + "\""});
}

// A record with an unusable name is skipped with a warning and the load goes on. An exception from
// reading its fields is not caught here, so in a file load it undoes the whole pair.
void REMain::ParseTile(const JSONNode& tileNode, const LevelRecordPlace& place) {
    const std::string& name = tileNode["Name"].Value();
    if (const std::string problem = RENameRules::Problem(name); !problem.empty()) {
        ZKDebug::LogWarning("Tile \"" + name + "\" skipped: " + problem);
        return;
    }
    // The first record of a name stays; a later one of the same name is not read.
    if (GetTileByName(name)) return;
    std::shared_ptr<RETileData> tile = RETileData::CreateFromJSONNode(tileNode, place);
    // What was just read matches its source, so the next online save does not upload it unless it
    // is edited.
    tile->SetIsDirty(false);
    m_MasterTiles.push_back(std::move(tile));
}

void REMain::ParseSegment(const JSONNode& segmentNode) { ParseSegment("", segmentNode); }

void REMain::ParseSegment(const std::string& name, const JSONNode& segmentNode) {
    const std::string& shown = name.empty() ? segmentNode["Name"].Value() : name;
    ParseSegment(name, segmentNode, LevelRecordPlace{"segment", "segment \"" + shown + "\""});
}

void REMain::ParseSegment(const std::string& name, const JSONNode& segmentNode, const LevelRecordPlace& place) {
    // A name passed in takes precedence over the one in the record; the rule and duplicate checks
    // below apply to whichever is used.
    const std::string segmentName = name.empty() ? REFields(segmentNode, place).Text("Name") : name;
    if (const std::string problem = RENameRules::Problem(segmentName); !problem.empty()) {
        ZKDebug::LogWarning("Segment \"" + segmentName + "\" skipped: " + problem);
        return;
    }
    // A pair loaded again adds no second copy of a segment.
    if (GetSegmentByName(segmentName)) return;
    m_MasterSegments.push_back(ReadSegment(segmentName, segmentNode, place));
}

// Builds the segment without adding it to any list, so if a field throws, the half-filled segment
// simply goes away. The tiles it names must already be in the master list.
std::shared_ptr<RESegmentInstance> REMain::ReadSegment(const std::string& segmentName, const JSONNode& segmentNode,
                                                      const LevelRecordPlace& place) const {
    const REFields f(segmentNode, place);
    auto segment = std::make_shared<RESegmentInstance>();
    segment->SetName(segmentName);
    // An absent field takes the default given beside it. For a segment in the workspace this
    // stored count is replaced by a fresh one in Update.
    segment->SetMaxPolyCount(f.Int("MaxPolyCount", 0));
    segment->SetShouldTest(f.Flag("ShouldTest", false));
    if (segment->ShouldTest()) ZKDebug::Log("Should test: " + segment->Name());
    segment->SetSegmentLocation(f.Enum<SegmentSpawnLoc>("location", SegmentSpawnLoc::Anywhere));
    segment->SetIsEditorDevVersion(f.Flag("EditorDev", false));
    segment->SetMinSpawn(f.Float("MinSpawnDistance", 0.0f));
    segment->SetMaxSpawn(f.Float("MaxSpawnDistance", 0.0f));
    segment->SetTimeUntilNextAllowed(f.Float("TimeUntilNextAllowed", 0.0f));
    for (const JSONNode& tileName : f.List("Tiles")) {
        // A name with no matching tile is passed over. A name listed twice gives two instances
        // that share one tile record.
        if (auto record = GetTileByName(tileName.Value())) {
            segment->AddTileToSegment(std::make_shared<RETileInstance>(std::move(record)), false);
        }
    }
    segment->_UpdateGUIWidgets();
    // Comes after all the setters and added tiles, so that filling in the segment does not count
    // as an edit.
    segment->SetIsDirty(false);
    return segment;
}
