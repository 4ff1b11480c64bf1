#pragma once

#include <string>

// Reads the tiles file into the table of tile definitions when the run controller starts. So far
// the table stays empty; a bad file will raise an error that names it.
class ZKTileLoader {
public:
    static void Load(const std::string& filename);
};
