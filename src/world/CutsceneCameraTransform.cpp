#include "world/CutsceneCameraTransform.h"

void engine::FieldTraits<CutsceneCameraTransform>::Read(CutsceneCameraTransform& out, const nlohmann::json& j,
                                                        const engine::FieldContext& ctx) {
    if (!j.is_object()) ctx.Fail("expected a camera pose object");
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
