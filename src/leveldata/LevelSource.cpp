/*
 * Finds a level's text in the first place that applies: the editor's test file, then a saved
 * level, then the shipped resource. Open keeps the chosen path as the name, and Parse puts it in
 * front of the parser's message, so either failure names its file.
 */
#include "leveldata/LevelSource.h"

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "foundation/util/ZKFile.h"
#include "leveldata/EditorTestRun.h"
#include "leveldata/JSONNode.h"
#include "leveldata/LevelDataError.h"
#include "leveldata/SavedLevelFiles.h"

LevelSource LevelSource::Open(const std::string& filename, const std::string& editorFile) {
    // In testing mode there is no fallback: playing another source would hide that the level under
    // test is missing.
    if (EditorTestRun::IsInTestingMode) {
        if (!ZKFile::Exists(editorFile)) throw LevelDataError(editorFile + ": the editor's level file is missing");
        return LevelSource{editorFile, ZKFile::ReadAllText(editorFile)};
    }
    if (std::optional<std::string> saved = SavedLevelFiles::Read(filename)) {
        const std::string path = SavedLevelFiles::PathOf(filename)->string();
        engine::Log::Info("Level data: playing the level the editor saved, " + path);
        return LevelSource{path, std::move(*saved)};
    }
    const std::string path = "JSON/LevelData/" + filename;
    std::optional<std::string> text = engine::Resources::LoadText(path);
    if (!text) throw LevelDataError(path + ": there is no such level file");
    return LevelSource{path, std::move(*text)};
}

// Each call parses the text afresh; no tree is kept here.
JSONNode LevelSource::Parse() const {
    try {
        return JSONNode::Parse(text);
    } catch (const JSONNode::ParseError& e) {
        throw LevelDataError(name + ": " + e.what());
    }
}
