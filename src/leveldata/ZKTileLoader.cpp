#include "leveldata/ZKTileLoader.h"

void ZKTileLoader::Load(const std::string& /*filename*/) {}
