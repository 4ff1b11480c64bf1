// The segments file as the game's segment loader (on the shipped tiles, in the editor's testing
// mode) and the level editor read it. A bad file may only be refused with LevelDataError; and
// what the editor writes of a segment it read must read back.
#include <cstdlib>

#include "FuzzEngine.h"
#include "editor/REMain.h"
#include "editor/RESegmentInstance.h"
#include "engine/core/GameObject.h"
#include "foundation/util/ZKFile.h"
#include "leveldata/JSONNode.h"
#include "leveldata/LevelDataError.h"
#include "leveldata/ZKSegmentLoader.h"
#include "leveldata/ZKTileLoader.h"

namespace {

// Both readers hold the shipped tiles, so the segments' tile names find them.
REMain* Start() {
    static REMain* editor = [] {
        fuzz::StartHeadlessEngine();
        engine::GameObject::Create("TileLoader")->AddComponent<ZKTileLoader>();
        engine::GameObject::Create("SegmentLoader")->AddComponent<ZKSegmentLoader>();
        ZKTileLoader::Load("ServerData_tiles");
        REMain* made = engine::GameObject::Create("Editor")->AddComponent<REMain>();
        ZKFile::WriteAllText("shipped_tiles.json", *engine::Resources::LoadText("JSON/LevelData/ServerData_tiles"));
        ZKFile::WriteAllText("shipped_segments.json", "{}");
        made->Load("shipped");
        REMain::IsInTestingMode = true;
        return made;
    }();
    return editor;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    REMain* editor = Start();
    const std::string_view text = fuzz::Text(data, size);
    ZKFile::WriteAllText("tempeditorfile_segments.json", text);
    try {
        ZKSegmentLoader::Load("ServerData_segments");
    } catch (const LevelDataError&) {
    }

    JSONNode root;
    try {
        root = JSONNode::Parse(text);
    } catch (const JSONNode::ParseError&) {
        return 0;
    }
    editor->GetMasterSegmentList().clear();
    for (const JSONNode& segment : root["Segments"].Elements()) {
        try {
            editor->ParseSegment(segment);
        } catch (const LevelDataError&) {  // a record the editor refuses, as its load does
        }
    }
    for (const auto& segment : editor->GetMasterSegmentList()) {
        try {
            JSONNode::Parse(segment->ConstructJSONString());
        } catch (const JSONNode::ParseError&) {
            std::abort();  // the editor would write a file nobody can read back
        }
    }
    return 0;
}
