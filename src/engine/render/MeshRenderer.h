#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Bounds.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

namespace detail {
template <class T>
class ActiveList;
}  // namespace detail

// Draws a mesh with a material at its object's transform, for every camera whose culling mask
// has the object's layer. The material can be shared with other renderers (SharedMaterial) or
// the renderer's own: the first call to GetMaterial() makes a private copy, so changing it never
// touches the others, as designers expect. A copy of the renderer (instantiating a template)
// shares the mesh and the material it had.
class MeshRenderer : public Component {
public:
    MeshRenderer();
    MeshRenderer(const MeshRenderer& other);
    ~MeshRenderer() override;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }

    const std::shared_ptr<Mesh>& GetMesh() const { return mesh_; }
    void SetMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }

    const std::shared_ptr<Material>& SharedMaterial() const { return sharedMaterial_; }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // This renderer's own material, copied from the shared one on first use.
    Material* GetMaterial();
    // Makes `material` this renderer's own (no copy is made).
    void SetMaterial(std::shared_ptr<Material> material);
    bool HasOwnMaterial() const { return ownMaterial_; }

    // Within one render queue, lower orders draw first (UI uses it for layering).
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // The mesh's bounds moved into the world by the object's transform.
    Bounds WorldBounds() const;
    // Drawn this frame: enabled, in the active hierarchy and with a mesh that has triangles. No
    // material draws plain white.
    bool IsDrawable() const;

    // Every renderer whose object is in the active hierarchy, in the order they joined.
    static const std::vector<MeshRenderer*>& All();

    void OnActiveChanged(bool active) override;
    void OnDestroyComponent() override;

    // Field setters for scene files: "mesh" names a primitive, "size" (and "radius", "height",
    // "segments") shape it; "color", "texture", "transparent", "unlit", "renderQueue" and
    // "doubleSided" set up the renderer's material.
    void SetPrimitive(PrimitiveType type);
    void SetPrimitiveSize(const glm::vec3& size);
    void SetPrimitiveRadius(float radius);
    void SetPrimitiveHeight(float height);
    void SetPrimitiveSegments(int segments);
    void SetColorField(const glm::vec4& color);
    void SetTextureField(const std::string& path);
    void SetTransparentField(bool on);
    void SetUnlitField(bool on);
    void SetRenderQueueField(int queue);
    void SetDoubleSidedField(bool on);

private:
    template <class> friend class detail::ActiveList;
    void RebuildPrimitive();
    Material& EditableForFields();

    std::shared_ptr<Mesh> mesh_;
    std::shared_ptr<Material> sharedMaterial_;
    bool ownMaterial_ = false;
    bool enabled_ = true;
    // Place among the active ones of its kind, -1 when not among them.
    int activePlace_ = -1;
    int sortingOrder_ = 0;
    PrimitiveShape shape_;
    bool hasPrimitive_ = false;
};

}  // namespace engine
