#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "world/ZKSmartMaterial.h"

// A named mesh record with the shared-texture materials it draws with.
struct ZKSmartMesh {
    engine::Ref<engine::GameObject> obj;
    std::string Name;
    std::string MeshPath;
    std::vector<ZKSmartMaterial> Materials;

    std::string ToString() const { return MeshPath.empty() ? "Unset" : MeshPath; }
};
