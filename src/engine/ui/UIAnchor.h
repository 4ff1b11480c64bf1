#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/ui/UIPivot.h"

namespace engine {

// Keeps its object at a point of the screen (a corner, an edge's middle or the centre) plus an
// offset in UI units, whatever the window's shape: a pause button stays in the top-right corner.
class UIAnchor : public Behaviour {
public:
    UIPivot Side() const { return side_; }
    void SetSide(UIPivot side) { side_ = side; }
    void SetSideName(const std::string& name);
    glm::vec2 Offset() const { return offset_; }
    void SetOffset(glm::vec2 offset) { offset_ = offset; }

    // Moves the object to its anchored place now; done every frame.
    void Apply();
    void Start() override { Apply(); }
    void Update() override { Apply(); }

private:
    UIPivot side_ = UIPivot::Center;
    glm::vec2 offset_{0.0f};
};

}  // namespace engine
