#include "editor/REMain.h"

#include <stdexcept>

#include "editor/REDataStore.h"
#include "editor/RESegmentInstance.h"
#include "editor/RETileInstance.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "foundation/util/ZKDebug.h"
#include "foundation/util/ZKFile.h"
#include "leveldata/JSONNode.h"
#include "leveldata/LevelEnums.h"
#include "leveldata/LevelText.h"
#include "leveldata/RETileData.h"

void REMain::Awake() { s_Instance = this; }

void REMain::OnDestroy() {
    if (s_Instance.Get() == this) s_Instance = nullptr;
}

std::shared_ptr<RETileData> REMain::GetTileByName(const std::string& name) const {
    for (const auto& tile : m_MasterTiles) {
        if (tile->Name == name) return tile;
    }
    return nullptr;
}

std::string REMain::SegmentsText(bool saveOnline) {
    std::string text = "{\"Version\":1,\"Level\":\"default\",\"Segments\":[";
    for (std::size_t i = 0; i < m_MasterSegments.size(); ++i) {
        RESegmentInstance& segment = *m_MasterSegments[i];
        const std::string object = segment.ConstructJSONString();
        if (saveOnline && segment.IsDirty()) {
            engine::Log::Info("SAVE ONLINE ");
            REDataStore::Instance().Add(segment.Name(), object, false);
            segment.SetIsDirty(false);
        }
        if (i != 0) text += ',';
        text += object;
    }
    return text + "]}";
}

std::string REMain::TilesText(bool saveOnline) {
    std::string text = "{\"Version\":1,\"Tiles\":[";
    for (std::size_t i = 0; i < m_MasterTiles.size(); ++i) {
        RETileData& tile = *m_MasterTiles[i];
        const std::string object = tile.ConstructJSONString();
        if (saveOnline && tile.IsDirty()) {
            REDataStore::Instance().Add(tile.Name, object, true);
            tile.SetIsDirty(false);
        }
        if (i != 0) text += ',';
        text += object;
    }
    return text + "]}";
}

void REMain::Save(const std::string& filename, bool saveOnline) {
    ZKDebug::Log("Save");
    // Segments are written (and uploaded) before tiles, as the level store expects them.
    ZKFile::WriteAllText(filename + "_segments.json", SegmentsText(saveOnline));
    ZKFile::WriteAllText(filename + "_tiles.json", TilesText(saveOnline));
}

void REMain::Load(const std::string& filename) {
    const std::string tilesPath = filename + "_tiles.json";
    const std::string segmentsPath = filename + "_segments.json";
    if (!ZKFile::Exists(tilesPath) || !ZKFile::Exists(segmentsPath)) {
        ZKDebug::Log("Tile/Segment file doesn't exist");
        return;
    }
    JSONNode tiles;
    JSONNode segments;
    try {
        tiles = JSONNode::Parse(ZKFile::ReadAllText(tilesPath));
        segments = JSONNode::Parse(ZKFile::ReadAllText(segmentsPath));
    } catch (const JSONNode::ParseError& e) {
        ZKDebug::LogError("Error Loading [" + filename + "]: " + e.what());
        return;
    }
    // Tiles first, so the segments find their tiles by name.
    for (const JSONNode& tile : tiles["Tiles"].Elements()) ParseTile(tile);
    for (const JSONNode& segment : segments["Segments"].Elements()) ParseSegment(segment);
}

void REMain::ParseTile(const JSONNode& tileNode) {
    std::shared_ptr<RETileData> tile = RETileData::CreateFromJSONNode(tileNode);
    tile->SetIsDirty(false);
    // The first record of a name stays; a later one of the same name is dropped.
    for (auto it = m_MasterTiles.rbegin(); it != m_MasterTiles.rend(); ++it) {
        if ((*it)->Name == tile->Name) return;
    }
    m_MasterTiles.push_back(std::move(tile));
}

void REMain::ParseSegment(const JSONNode& segmentNode) { ParseSegment("", segmentNode); }

void REMain::ParseSegment(const std::string& name, const JSONNode& segmentNode) {
    auto segment = std::make_shared<RESegmentInstance>();
    try {
        segment->SetName(name.empty() ? segmentNode["Name"].Value() : name);
        segment->SetMaxPolyCount(LevelText::LenientInt(segmentNode["MaxPolyCount"].Value()));
        segment->SetShouldTest(LevelText::LenientFlag(segmentNode["ShouldTest"].Value()));
        if (segment->ShouldTest()) ZKDebug::Log("Should test: " + segment->Name());
        const std::string& location = segmentNode["location"].Value();
        const auto parsed = ParseLevelEnum<SegmentSpawnLoc>(location);
        if (!parsed) throw std::invalid_argument("Requested value '" + location + "' was not found.");
        segment->SetSegmentLocation(*parsed);
        segment->SetIsEditorDevVersion(LevelText::LenientFlag(segmentNode["EditorDev"].Value()));
    } catch (const std::exception& e) {
        ZKDebug::LogError(std::string("Exception on le parsing: ") + e.what());
    }
    segment->SetMinSpawn(LevelText::LenientFloat(segmentNode["MinSpawnDistance"].Value()));
    segment->SetMaxSpawn(LevelText::LenientFloat(segmentNode["MaxSpawnDistance"].Value()));
    for (const JSONNode& tileName : segmentNode["Tiles"].Elements()) {
        if (auto record = GetTileByName(tileName.Value())) {
            segment->AddTileToSegment(std::make_shared<RETileInstance>(std::move(record)), false);
        }
    }
    segment->_UpdateGUIWidgets();
    segment->SetIsDirty(false);
    m_MasterSegments.push_back(std::move(segment));
}

void REMain::StartTest() {
    REDataStore& store = REDataStore::Instance();
    store.OnTileLoad.Clear();
    store.OnSegmentLoad.Clear();
    store.OnRenameSuccess.Clear();
    store.OnDeleteResponse.Clear();
    Save(TempFileName, true);
    IsInTestingMode = true;
    s_Instance = nullptr;
    engine::SceneManager::LoadScene("main");
}
