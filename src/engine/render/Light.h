#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

namespace detail {
template <class T>
class ActiveList;
}  // namespace detail

// The scene's one directional light: it shines along its transform's +Z. When several are active
// the first one that joined lights the scene; with none, lit surfaces get the ambient light only.
class Light : public Component {
public:
    Light() = default;
    Light(const Light& other);
    ~Light() override;

    static Light* Main();

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    glm::vec4 Color() const { return color_; }
    void SetColor(const glm::vec4& c) { color_ = c; }
    float Intensity() const { return intensity_; }
    void SetIntensity(float i) { intensity_ = i; }
    // The direction the light travels, in world space (unit length).
    glm::vec3 Direction() const;

    void OnActiveChanged(bool active) override;
    void OnDestroyComponent() override;

private:
    template <class> friend class detail::ActiveList;
    void Unregister();

    glm::vec4 color_{1.0f, 0.96f, 0.9f, 1.0f};
    float intensity_ = 1.0f;
    bool enabled_ = true;
    // Place among the active ones of its kind, -1 when not among them.
    int activePlace_ = -1;
};

}  // namespace engine
