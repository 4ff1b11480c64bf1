#include "engine/ui/MaterialColor.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

glm::vec4 MaterialColor::TweenColor() const {
    MeshRenderer* renderer = GetComponent<MeshRenderer>();
    if (!renderer) return glm::vec4(1.0f);
    // Reading leaves a shared material shared; only a change makes the renderer its own copy.
    if (!renderer->HasOwnMaterial() && renderer->SharedMaterial()) return renderer->SharedMaterial()->Color();
    return renderer->GetMaterial()->Color();
}

void MaterialColor::SetTweenColor(const glm::vec4& color) {
    if (MeshRenderer* renderer = GetComponent<MeshRenderer>()) renderer->GetMaterial()->SetColor(color);
}

}  // namespace engine
