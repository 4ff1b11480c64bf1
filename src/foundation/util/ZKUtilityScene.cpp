// The toolbox's operations on scene objects: tweens and scripted planes.
#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/tween/Tween.h"
#include "foundation/util/ZKDebug.h"
#include "foundation/util/ZKUtility.h"

namespace {

// Only the duration and the method are set here; the other settings stay as TweenSettings
// constructs them.
engine::TweenSettings EaseInOut(float duration) {
    engine::TweenSettings settings;
    settings.duration = duration;
    settings.method = engine::TweenMethod::EaseInOut;
    return settings;
}

}  // namespace

// A null object is skipped and no tween is started, so a caller need not check first; the scale
// tween keeps the same rule.
void ZKUtility::TweenPositionEaseInOut(engine::GameObject* object, float duration, const glm::vec3& point) {
    if (object != nullptr) engine::Tween::Position(object, point, EaseInOut(duration));
}

void ZKUtility::TweenScaleEaseInOut(engine::GameObject* object, float duration, const glm::vec3& scale) {
    if (object != nullptr) engine::Tween::Scale(object, scale, EaseInOut(duration));
}

engine::GameObject* ZKUtility::CreatePlane(float size) {
    auto mesh = std::make_shared<engine::Mesh>("Scripted_Plane_New_Mesh");
    // Corners run counter-clockwise in x and y from (-size, -size): for size 2 they lie at ±2,
    // which makes a side of 4. The uvs and indices below refer to this order.
    mesh->SetVertices({{-size, -size, 0.01f}, {size, -size, 0.01f}, {size, size, 0.01f}, {-size, size, 0.01f}});
    // u grows with y and v with x, so the texture lies with its axes swapped against the plane's
    // own x and y.
    mesh->SetUvs({{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}});
    mesh->SetIndices({0, 1, 2, 0, 2, 3});
    // Normals and bounds are derived from the data set above, so these calls come after it.
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    engine::GameObject* object = engine::GameObject::Create("New_Plane_Fom_Script");
    object->AddComponent<engine::MeshRenderer>()->SetMesh(std::move(mesh));
    return object;
}

engine::GameObject* ZKUtility::CreateBillboardWithMaterial(std::shared_ptr<engine::Material> material, float size) {
    engine::GameObject* object = CreatePlane(size);
    // The billboard belongs to the track's scenery; it is asked for by its registered name so
    // the toolbox needs nothing from the layers above it.
    const engine::ComponentRegistry& registry = engine::ComponentRegistry::Get();
    // Without the registered component the plane is still returned with its material; it just does
    // not turn.
    if (std::shared_ptr<engine::Component> billboard = registry.Create("BillboardPlane")) {
        engine::FieldContext ctx;
        ctx.component = "BillboardPlane";
        ctx.field = "rotated";
        // The field is written before AddExisting, so the component already has it when it joins
        // the object.
        registry.SetField(*billboard, "rotated", false, ctx);
        object->AddExisting(std::move(billboard));
    } else {
        ZKDebug::LogError("ZKUtility: CreateBillboardWithMaterial - no BillboardPlane component is registered");
    }
    object->GetComponent<engine::MeshRenderer>()->SetSharedMaterial(std::move(material));
    return object;
}

engine::GameObject* ZKUtility::CreatePlaneWithTexture(std::string_view path) {
    // Loaded before any object is created, so a failed load leaves nothing behind in the scene.
    std::shared_ptr<engine::Texture2D> texture = engine::Texture2D::Load(path);
    if (!texture) {
        ZKDebug::LogError("ZKUtility: CreatePlaneWithTexture(" + std::string(path) +
                          ") - * Exception occurred:\nno texture at that path*");
        return nullptr;
    }
    engine::GameObject* object = engine::GameObject::Create("Plane");
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    renderer->SetMesh(engine::Mesh::Plane());
    auto material = std::make_shared<engine::Material>();
    material->SetMainTexture(std::move(texture));
    renderer->SetMaterial(std::move(material));
    return object;
}

engine::GameObject* ZKUtility::Instantiate(const engine::GameObject* original) {
    // The engine:: prefix is needed: an unqualified call would find this same method and recurse.
    // Null gives null.
    return original ? engine::Instantiate(original) : nullptr;
}
