#pragma once

#include <string>

// Reads the segments file into the segment chooser's lists right after the tiles file. So far
// the lists stay empty; a bad file will raise an error that names it.
class ZKSegmentLoader {
public:
    static void Load(const std::string& filename);
};
