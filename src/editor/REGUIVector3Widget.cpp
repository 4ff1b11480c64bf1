/*
 * Joins three number fields into one vector by comparing each field's value with the stored
 * component on every draw.
 */
#include "editor/REGUIVector3Widget.h"

#include "engine/gui/Gui.h"
#include "leveldata/REUtility.h"

REGUIVector3Widget::REGUIVector3Widget() = default;

void REGUIVector3Widget::OnDraw() {
    engine::Gui::BeginHorizontal();
    REGUIFloatWidget* fields[] = {&m_XWidget, &m_YWidget, &m_ZWidget};
    for (int axis = 0; axis < 3; ++axis) {
        const float value = fields[axis]->OnDraw();
        if (value != m_Position[axis]) {
            // Stored before the event, so a listener that writes the same vector back finds it
            // equal. With (1, 2, 3) stored, entering 5 in Y sends (1, 5, 3).
            m_Position[axis] = value;
            SendOnPositionChanged(m_Position);
        }
    }
    engine::Gui::EndHorizontal();
}

void REGUIVector3Widget::SetPosition(const glm::vec3& position) {
    if (REUtility::VectorsEqual(m_Position, position)) return;
    m_Position = position;
    UpdateStrings();
}

void REGUIVector3Widget::UpdateStrings() {
    m_XWidget.SetValue(m_Position.x);
    m_YWidget.SetValue(m_Position.y);
    m_ZWidget.SetValue(m_Position.z);
}

void REGUIVector3Widget::SendOnPositionChanged(const glm::vec3& vector) {
    if (!OnPositionChanged.Empty()) OnPositionChanged.Invoke(vector);
}
