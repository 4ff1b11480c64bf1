/*
 * Groups seven camera poses with a table that ties each scene key to its member. FieldTraits
 * passes that table to ReadHolderFields, so the table decides which poses the scene can set.
 */
#pragma once

#include <array>

#include "world/CutsceneCameraTransform.h"
#include "world/HolderFields.h"

// The menu camera poses, set in the scene.
class MenuCameraTransforms {
public:
    CutsceneCameraTransform MainMenu;
    CutsceneCameraTransform Store;
    CutsceneCameraTransform MoreCoins;
    CutsceneCameraTransform Options;
    CutsceneCameraTransform Costumes;
    CutsceneCameraTransform Missions;
    CutsceneCameraTransform Achievements;

    // The keys are written by hand, so renaming a member does not change the key scenes use.
    // Adding a pose takes a member, an entry and a higher count; an eighth entry with the count
    // still at 7 does not compile.
    static constexpr std::array<HolderField<MenuCameraTransforms, CutsceneCameraTransform>, 7> Fields{{
        {"MainMenu", &MenuCameraTransforms::MainMenu},
        {"Store", &MenuCameraTransforms::Store},
        {"MoreCoins", &MenuCameraTransforms::MoreCoins},
        {"Options", &MenuCameraTransforms::Options},
        {"Costumes", &MenuCameraTransforms::Costumes},
        {"Missions", &MenuCameraTransforms::Missions},
        {"Achievements", &MenuCameraTransforms::Achievements},
    }};
};

template <>
struct engine::FieldTraits<MenuCameraTransforms> {
    static void Read(MenuCameraTransforms& out, const nlohmann::json& j, const engine::FieldContext& ctx) {
        ReadHolderFields<MenuCameraTransforms, CutsceneCameraTransform>(out, MenuCameraTransforms::Fields, j, ctx);
    }
};
