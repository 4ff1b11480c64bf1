/*
 * Turns JSON values into the render module's types and registers its components under the names
 * files use. Each Read checks the JSON, reports bad input through ctx.Fail and assigns its result
 * once the value has been accepted. The mesh reader builds on the primitive name reader, and the
 * Rect reader on the one for four-part vectors. The registration helpers tie field names to
 * setters, and RegisterRenderComponents runs them.
 */
#include "engine/render/RenderComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderFieldTraits.h"

namespace engine {

void FieldTraits<PrimitiveType>::Read(PrimitiveType& out, const nlohmann::json& j, const FieldContext& ctx) {
    if (!j.is_string()) ctx.Fail("expected a mesh name (box, plane, quad, cylinder, sphere, capsule)");
    const auto type = PrimitiveTypeFromName(j.get<std::string>());
    // The next line reads the optional without another check, so this relies on Fail not
    // returning.
    if (!type) ctx.Fail("unknown mesh '" + j.get<std::string>() + "'");
    out = *type;
}

void FieldTraits<std::shared_ptr<Mesh>>::Read(std::shared_ptr<Mesh>& out, const nlohmann::json& j,
                                               const FieldContext& ctx) {
    // Starts from the shape's defaults, so keys left out of the JSON keep them. A bare name such
    // as "box" sets the type alone.
    PrimitiveShape shape;
    if (j.is_string()) {
        FieldTraits<PrimitiveType>::Read(shape.type, j, ctx);
        out = Mesh::Primitive(shape);
        return;
    }
    // The object form must name its primitive; the other keys are optional.
    if (!j.is_object() || !j.contains("mesh")) ctx.Fail("expected a mesh name or an object with a \"mesh\"");
    for (const auto& [key, value] : j.items()) {
        if (key == "mesh") {
            FieldTraits<PrimitiveType>::Read(shape.type, value, ctx);
        } else if (key == "size") {
            FieldTraits<glm::vec3>::Read(shape.size, value, ctx);
        } else if (key == "radius") {
            FieldTraits<float>::Read(shape.radius, value, ctx);
        } else if (key == "height") {
            FieldTraits<float>::Read(shape.height, value, ctx);
        } else if (key == "segments") {
            FieldTraits<int>::Read(shape.segments, value, ctx);
        } else {
            // An unknown key is an error, so a misspelt "raduis" is reported and not silently
            // ignored.
            ctx.Fail("unknown mesh key '" + key + "'");
        }
    }
    // Built once after the loop, when all the keys have been read, so their order doesn't matter.
    out = Mesh::Primitive(shape);
}

void FieldTraits<CameraClearFlags>::Read(CameraClearFlags& out, const nlohmann::json& j, const FieldContext& ctx) {
    static const std::pair<const char*, CameraClearFlags> names[] = {
        {"sky", CameraClearFlags::Sky},
        {"color", CameraClearFlags::Color},
        {"depth", CameraClearFlags::Depth},
        {"none", CameraClearFlags::None},
    };
    if (j.is_number_integer()) {
        const int v = j.get<int>();
        // None is the upper bound, so it has to stay the highest value of the enumeration, with no
        // gaps below it, for the cast to give a real flag.
        if (v < 0 || v > static_cast<int>(CameraClearFlags::None)) ctx.Fail("clear flags out of range");
        out = static_cast<CameraClearFlags>(v);
        return;
    }
    if (j.is_string()) {
        for (const auto& [name, flags] : names) {
            if (j.get<std::string>() == name) {
                out = flags;
                return;
            }
        }
    }
    // Reached by unknown names and by values that are neither integer nor string; 1.0 ends up here
    // too, because it is a floating-point number.
    ctx.Fail("expected \"sky\", \"color\", \"depth\" or \"none\"");
}

void FieldTraits<Rect>::Read(Rect& out, const nlohmann::json& j, const FieldContext& ctx) {
    glm::vec4 v;
    FieldTraits<glm::vec4>::Read(v, j, ctx);
    // The third and fourth numbers are a size, not a far corner: [0.5, 0, 0.5, 1] spans x from 0.5
    // to 1.
    out = {v.x, v.y, v.z, v.w};
}

namespace {

// The strings are the keys that scene files write, so renaming one breaks existing files, while a
// C++ setter can be renamed freely.
void RegisterCamera() {
    ComponentRegistry::Get()
        .Register<Camera>("Camera")
        .Setter("enabled", &Camera::SetEnabled)
        .Setter("fieldOfView", &Camera::SetFieldOfView)
        .Setter("near", &Camera::SetNearClipPlane)
        .Setter("far", &Camera::SetFarClipPlane)
        .Setter("orthographic", &Camera::SetOrthographic)
        .Setter("orthographicSize", &Camera::SetOrthographicSize)
        .Setter("depth", &Camera::SetDepth)
        .Setter("clearFlags", &Camera::SetClearFlags)
        .Setter("backgroundColor", &Camera::SetBackgroundColor)
        .Setter("viewport", &Camera::SetViewportRect)
        .Setter("cullingMask", &Camera::SetCullingMaskField)
        .Setter("layers", &Camera::SetLayersField)
        .Setter("fog", &Camera::SetDrawsFog);
}

// "mesh" goes to SetPrimitive and not SetMesh, so a file names a built-in shape here. Any of the
// keys from "color" to "doubleSided" gives the renderer a material of its own, even when the value
// equals the shared one's.
void RegisterMeshRenderer() {
    ComponentRegistry::Get()
        .Register<MeshRenderer>("MeshRenderer")
        .Setter("enabled", &MeshRenderer::SetEnabled)
        .Setter("mesh", &MeshRenderer::SetPrimitive)
        .Setter("size", &MeshRenderer::SetPrimitiveSize)
        .Setter("radius", &MeshRenderer::SetPrimitiveRadius)
        .Setter("height", &MeshRenderer::SetPrimitiveHeight)
        .Setter("segments", &MeshRenderer::SetPrimitiveSegments)
        .Setter("color", &MeshRenderer::SetColorField)
        .Setter("texture", &MeshRenderer::SetTextureField)
        .Setter("transparent", &MeshRenderer::SetTransparentField)
        .Setter("unlit", &MeshRenderer::SetUnlitField)
        .Setter("renderQueue", &MeshRenderer::SetRenderQueueField)
        .Setter("doubleSided", &MeshRenderer::SetDoubleSidedField)
        .Setter("sortingOrder", &MeshRenderer::SetSortingOrder);
}

void RegisterLight() {
    ComponentRegistry::Get()
        .Register<Light>("Light")
        .Setter("enabled", &Light::SetEnabled)
        .Setter("color", &Light::SetColor)
        .Setter("intensity", &Light::SetIntensity);
}

}  // namespace

// Nothing registers itself at program start; the three helpers run only through this call.
void RegisterRenderComponents() {
    RegisterCamera();
    RegisterMeshRenderer();
    RegisterLight();
}

}  // namespace engine
