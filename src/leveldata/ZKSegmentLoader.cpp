#include "leveldata/ZKSegmentLoader.h"

void ZKSegmentLoader::Load(const std::string& /*filename*/) {}
