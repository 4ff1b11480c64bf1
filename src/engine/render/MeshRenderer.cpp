/*
 * Holds what one renderer draws and its place among the active renderers. OnActiveChanged joins or
 * leaves the list that All returns, and IsDrawable tests that membership through activePlace_. The
 * primitive setters store into shape_ and then rebuild the mesh from it, while the material field
 * setters go through GetMaterial, so they edit the renderer's own material and not the shared one.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/detail/ActiveList.h"

namespace engine {

namespace {
using Renderers = detail::ActiveList<MeshRenderer>;
}

MeshRenderer::MeshRenderer() = default;

// Leaves ownMaterial_ and activePlace_ at their defaults: the copy clones the material on its
// first GetMaterial, and it must join the active list itself instead of claiming the source's
// place.
MeshRenderer::MeshRenderer(const MeshRenderer& o)
    : Component(o),
      mesh_(o.mesh_),
      sharedMaterial_(o.sharedMaterial_),
      enabled_(o.enabled_),
      sortingOrder_(o.sortingOrder_),
      shape_(o.shape_),
      hasPrimitive_(o.hasPrimitive_) {}

MeshRenderer::~MeshRenderer() { Renderers::Leave(this); }

const std::vector<MeshRenderer*>& MeshRenderer::All() { return Renderers::Items(); }

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    sharedMaterial_ = std::move(material);
    ownMaterial_ = false;
}

Material* MeshRenderer::GetMaterial() {
    if (!ownMaterial_) {
        // With no material set, a default one is made, so the result is never null. SharedMaterial
        // returns this private copy from now on.
        sharedMaterial_ = sharedMaterial_ ? std::make_shared<Material>(*sharedMaterial_) : std::make_shared<Material>();
        ownMaterial_ = true;
    }
    return sharedMaterial_.get();
}

void MeshRenderer::SetMaterial(std::shared_ptr<Material> material) {
    sharedMaterial_ = std::move(material);
    // Null counts as not owned, so a later GetMaterial makes a default material instead of
    // returning null.
    ownMaterial_ = sharedMaterial_ != nullptr;
}

Bounds MeshRenderer::WorldBounds() const {
    const Transform* t = transform();
    // Without a mesh the box has no extents but still sits at the object's position.
    if (!mesh_ || !t) return Bounds{t ? t->Position() : glm::vec3(0.0f), glm::vec3(0.0f)};
    const Bounds local = mesh_->GetBounds();
    const glm::mat4& m = t->LocalToWorldMatrix();
    const glm::vec3 center(m * glm::vec4(local.center, 1.0f));
    // The extents of a box turned by m: each axis gathers the absolute columns.
    const glm::mat3 a(glm::abs(glm::vec3(m[0])), glm::abs(glm::vec3(m[1])), glm::abs(glm::vec3(m[2])));
    // A quarter turn about z takes extents (1, 2, 3) to (2, 1, 3).
    return Bounds{center, a * local.extents};
}

bool MeshRenderer::IsDrawable() const {
    return enabled_ && activePlace_ >= 0 && mesh_ && mesh_->TriangleCount() > 0;
}

void MeshRenderer::OnActiveChanged(bool active) {
    if (active) {
        Renderers::Join(this);
    } else {
        Renderers::Leave(this);
    }
}

void MeshRenderer::OnDestroyComponent() { Renderers::Leave(this); }

void MeshRenderer::RebuildPrimitive() {
    // Until a primitive is named, shape values are only stored, so a size may be set before or
    // after the type.
    if (hasPrimitive_) mesh_ = Mesh::Primitive(shape_);
}

void MeshRenderer::SetPrimitive(PrimitiveType type) {
    shape_.type = type;
    hasPrimitive_ = true;
    RebuildPrimitive();
}

void MeshRenderer::SetPrimitiveSize(const glm::vec3& size) {
    shape_.size = size;
    RebuildPrimitive();
}

void MeshRenderer::SetPrimitiveRadius(float radius) {
    shape_.radius = radius;
    RebuildPrimitive();
}

void MeshRenderer::SetPrimitiveHeight(float height) {
    shape_.height = height;
    RebuildPrimitive();
}

void MeshRenderer::SetPrimitiveSegments(int segments) {
    shape_.segments = segments;
    RebuildPrimitive();
}

Material& MeshRenderer::EditableForFields() { return *GetMaterial(); }

void MeshRenderer::SetColorField(const glm::vec4& color) { EditableForFields().SetColor(color); }

void MeshRenderer::SetTextureField(const std::string& path) {
    EditableForFields().SetMainTexture(path.empty() ? nullptr : Texture2D::Load(path));
}

void MeshRenderer::SetTransparentField(bool on) { EditableForFields().SetTransparent(on); }
void MeshRenderer::SetUnlitField(bool on) { EditableForFields().SetUnlit(on); }
void MeshRenderer::SetRenderQueueField(int queue) { EditableForFields().SetRenderQueue(queue); }
void MeshRenderer::SetDoubleSidedField(bool on) { EditableForFields().SetDoubleSided(on); }

}  // namespace engine
