/*
 * Defines the fixed menu camera poses and reads a pose from JSON one named field at a time. Each
 * value goes through the field reader for its own type, with the same context passed along for
 * reporting faults.
 */
#include "world/CutsceneCameraTransform.h"

// Values follow the struct's member order. Position and rotation share a type, so swapping those
// two members would still compile and silently exchange them in every pose here.
const CutsceneCameraTransform CutsceneCameraTransform::KXR2_MAINMENU{{2.3f, 0.5f, -6.36f}, {0.0f, 285.0f, 0.0f}, 45.0f};
const CutsceneCameraTransform CutsceneCameraTransform::MAIN_MENU_FIRST_PLAY{
    {2.3f, 0.36f, -6.2f}, {358.1933f, 276.8098f, 1.658453f}, 45.0f};
const CutsceneCameraTransform CutsceneCameraTransform::KXR2_STORE{{0.23f, 0.58f, -1.5f}, {17.0f, 134.0f, 0.0f}, 34.71f};
const CutsceneCameraTransform CutsceneCameraTransform::KXR2_MORECOINS{{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, 34.71f};
const CutsceneCameraTransform CutsceneCameraTransform::KXR2_OPTIONS{{0.1f, 0.71f, 0.33f}, {14.0f, 180.0f, 0.0f}, 34.71f};
const CutsceneCameraTransform CutsceneCameraTransform::KXR2_COSTUMES{
    {0.2563308f, 0.4140425f, -1.957166f}, {15.0f, 245.0f, 0.0f}, 34.71f};
// Angles need not lie within 0 to 360: a turn of -58 is the same heading as 302.
const CutsceneCameraTransform CutsceneCameraTransform::KXR2_MISSIONS{{-0.25f, 0.416f, -1.48f}, {28.0f, -58.0f, -1.481f}, 34.71f};
const CutsceneCameraTransform CutsceneCameraTransform::KXR2_ACHIEVEMENTS{
    {-0.72f, 0.55f, -1.2f}, {27.0f, 243.0f, -1.2f}, 34.71f};

void engine::FieldTraits<CutsceneCameraTransform>::Read(CutsceneCameraTransform& out, const nlohmann::json& j,
                                                        const engine::FieldContext& ctx) {
    if (!j.is_object()) ctx.Fail("expected a camera pose object");
    // Only keys that are present are written, so {"CamFOV": 60} changes the field of view and
    // leaves position and rotation as out already had them.
    for (const auto& [key, value] : j.items()) {
        if (key == "CamPosition") {
            FieldTraits<glm::vec3>::Read(out.CamPosition, value, ctx);
        } else if (key == "CamRotation") {
            FieldTraits<glm::vec3>::Read(out.CamRotation, value, ctx);
        } else if (key == "CamFOV") {
            FieldTraits<float>::Read(out.CamFOV, value, ctx);
        } else {
            ctx.Fail("no camera pose field '" + key + "'");
        }
    }
}
