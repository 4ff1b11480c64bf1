#include "leveldata/LevelSource.h"

#include "editor/REMain.h"
#include "engine/resources/Resources.h"
#include "foundation/util/ZKFile.h"
#include "leveldata/JSONNode.h"
#include "leveldata/LevelDataError.h"

LevelSource LevelSource::Open(const std::string& filename, const std::string& editorFile) {
    if (REMain::IsInTestingMode) {
        if (!ZKFile::Exists(editorFile)) throw LevelDataError(editorFile + ": the editor's level file is missing");
        return LevelSource{editorFile, ZKFile::ReadAllText(editorFile)};
    }
    const std::string path = "JSON/LevelData/" + filename;
    std::optional<std::string> text = engine::Resources::LoadText(path);
    if (!text) throw LevelDataError(path + ": there is no such level file");
    return LevelSource{path, std::move(*text)};
}

JSONNode LevelSource::Parse() const {
    try {
        return JSONNode::Parse(text);
    } catch (const JSONNode::ParseError& e) {
        throw LevelDataError(name + ": " + e.what());
    }
}
