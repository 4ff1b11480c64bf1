// The tiles file as the game's tile loader and the level editor read it. A bad file may only be
// refused with LevelDataError (the editor logs and goes on); and what the editor saves of a
// file it read must read back.
#include <cstdlib>

#include "FuzzEngine.h"
#include "editor/REMain.h"
#include "engine/core/GameObject.h"
#include "foundation/util/ZKFile.h"
#include "leveldata/JSONNode.h"
#include "leveldata/LevelDataError.h"
#include "leveldata/ZKTileLoader.h"

namespace {

struct Readers {
    ZKTileLoader* game;
    REMain* editor;
};

Readers& Start() {
    static Readers readers = [] {
        fuzz::StartHeadlessEngine();
        REMain::IsInTestingMode = true;
        return Readers{engine::GameObject::Create("TileLoader")->AddComponent<ZKTileLoader>(),
                       engine::GameObject::Create("Editor")->AddComponent<REMain>()};
    }();
    return readers;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    Readers& readers = Start();
    const std::string_view text = fuzz::Text(data, size);
    ZKFile::WriteAllText("tempeditorfile_tiles.json", text);
    try {
        readers.game->LoadNonStatic("ServerData_tiles");
    } catch (const LevelDataError&) {
    }

    ZKFile::WriteAllText("fuzz_tiles.json", text);
    ZKFile::WriteAllText("fuzz_segments.json", R"({"Segments":[]})");
    readers.editor->GetMasterTileList().clear();
    readers.editor->GetMasterSegmentList().clear();
    readers.editor->Load("fuzz");
    readers.editor->Save("saved", false);
    try {
        JSONNode::Parse(ZKFile::ReadAllText("saved_tiles.json"));
    } catch (const JSONNode::ParseError&) {
        std::abort();  // the editor wrote a file nobody can read back
    }
    return 0;
}
