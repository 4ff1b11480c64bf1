#pragma once

#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/FieldTraits.h"

// A camera pose for the menus: a world position, Euler angles in degrees and a field of view
// (the run controller's camera moves leave the field of view as it is).
struct CutsceneCameraTransform {
    glm::vec3 CamPosition{0.0f};
    glm::vec3 CamRotation{0.0f};
    float CamFOV = 34.71f;

    // The menus' poses of the character-close-up street the menus were first drawn over. The
    // game scene's own poses, which fit its street, are the run controller's MenuCamTransforms.
    static const CutsceneCameraTransform KXR2_MAINMENU;
    static const CutsceneCameraTransform MAIN_MENU_FIRST_PLAY;
    static const CutsceneCameraTransform KXR2_STORE;
    static const CutsceneCameraTransform KXR2_MORECOINS;
    static const CutsceneCameraTransform KXR2_OPTIONS;
    static const CutsceneCameraTransform KXR2_COSTUMES;
    static const CutsceneCameraTransform KXR2_MISSIONS;
    static const CutsceneCameraTransform KXR2_ACHIEVEMENTS;
};

// Written as {"CamPosition": [x, y, z], "CamRotation": [x, y, z], "CamFOV": f}, each optional.
template <>
struct engine::FieldTraits<CutsceneCameraTransform> {
    static void Read(CutsceneCameraTransform& out, const nlohmann::json& j, const engine::FieldContext& ctx);
};
