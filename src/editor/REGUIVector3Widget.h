#pragma once

#include <glm/glm.hpp>

#include "editor/REGUIFloatWidget.h"
#include "engine/core/Event.h"

// A row of three number fields, X, Y and Z, that reports an edited vector at once: editing one
// component raises OnPositionChanged with the stored vector carrying the new component.
class REGUIVector3Widget {
public:
    REGUIVector3Widget();

    void OnDraw();
    const glm::vec3& Position() const { return m_Position; }
    // Stores a vector that differs from the stored one (by the editor's vector equality) and
    // shows it.
    void SetPosition(const glm::vec3& position);
    // Shows the stored vector, also after a write that changed nothing.
    void UpdateStrings();
    void SendOnPositionChanged(const glm::vec3& vector);

    engine::Event<const glm::vec3&> OnPositionChanged;

private:
    REGUIFloatWidget m_XWidget{"X", 0.0f};
    REGUIFloatWidget m_YWidget{"Y", 0.0f};
    REGUIFloatWidget m_ZWidget{"Z", 0.0f};
    glm::vec3 m_Position{0.0f};
};
