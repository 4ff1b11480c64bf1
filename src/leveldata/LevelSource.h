#pragma once

#include <string>

class JSONNode;

// The text of one level file: the shipped resource "JSON/LevelData/" + filename; the level pair
// the editor saved into the data directory in its place while that pair is there; or, while the
// editor's testing flag is set, the editor's temporary file from the in-memory file table.
struct LevelSource {
    std::string name;  // how errors name the file
    std::string text;

    // Throws LevelDataError when there is no such file.
    static LevelSource Open(const std::string& filename, const std::string& editorFile);
    // Throws LevelDataError naming the file when the text is not JSON or nests too deep.
    JSONNode Parse() const;
};
