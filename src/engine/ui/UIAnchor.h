#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/ui/UIPivot.h"

namespace engine {

class UIRoot;

// Keeps its object at a point of the screen (a corner, an edge's middle or the centre) plus an
// offset in UI units, whatever the window's shape: a pause button stays in the top-right corner.
// It places the object when it starts and when the screen changes size; in between the object
// stays where it is put, so a tween may slide an anchored group off and back. A resize moves the
// object by as much as its anchor point moved, keeping a slide's displacement.
class UIAnchor : public Behaviour {
public:
    UIPivot Side() const { return side_; }
    void SetSide(UIPivot side);
    void SetSideName(const std::string& name);
    glm::vec2 Offset() const { return offset_; }
    void SetOffset(glm::vec2 offset);

    // Moves the object to its anchored place now.
    void Apply();
    void Start() override { Apply(); }
    void Update() override;

private:
    glm::vec3 AnchorPoint(const UIRoot& root, glm::vec2 screen) const;

    UIPivot side_ = UIPivot::Center;
    glm::vec2 offset_{0.0f};
    bool placed_ = false;
    glm::vec2 placedFor_{0.0f};  // the screen size, in UI units, it was placed for
};

}  // namespace engine
