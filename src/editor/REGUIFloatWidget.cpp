/*
 * Draws number fields whose text and value are kept apart. OnDraw shows the text, checks whether
 * the field holds the keyboard and parses a changed text once it does not; SetValue goes the other
 * way and writes the text from the value.
 */
#include "editor/REGUIFloatWidget.h"

#include <algorithm>

#include "engine/gui/Gui.h"
#include "engine/input/Input.h"
#include "leveldata/LevelText.h"
#include "leveldata/REUtility.h"

using engine::Gui;
using engine::Input;
using engine::KeyCode;

REGUIFloatWidget::REGUIFloatWidget(std::string name, float defaultValue)
    : m_TextString(LevelText::General(defaultValue)), m_Name(std::move(name)), m_Value(defaultValue) {}

float REGUIFloatWidget::OnDraw() {
    Gui::BeginHorizontal();
    REUtility::Label(m_Name + ":");
    // A fresh name every pass, unique among the fields drawn in it.
    m_UniqueName = "REGUIFloatWidget" + std::to_string(REUtility::DrawCalls++);
    Gui::SetNextControlName(m_UniqueName);
    Gui::TextArea(m_TextString, 46.0f);
    Gui::EndHorizontal();
    if (Gui::FocusedControl() == m_UniqueName) {
        const bool typedBreak = m_TextString.find('\n') != std::string::npos;
        // The break is noted first and then removed, so a 1 and a 2 typed on two lines are left as
        // 12.
        std::erase(m_TextString, '\n');
        std::erase(m_TextString, '\r');
        if (typedBreak || Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter)) {
            Gui::FocusControl("");
        }
    }
    // The remembered text keeps the same entry, readable or not, from being parsed again on every
    // pass.
    if (Gui::FocusedControl() != m_UniqueName && m_TextString != m_PreviousTextString) ParseTextValue(m_TextString);
    return m_Value;
}

void REGUIFloatWidget::SetValue(float value) {
    m_Value = value;
    m_TextString = LevelText::General(value);
}

void REGUIFloatWidget::ParseTextValue(const std::string& text) {
    m_TextString = text;
    float parsed = 0.0f;
    if (LevelText::ParseFloat(text, parsed)) m_Value = parsed;
    m_PreviousTextString = text;
}

float EditorGUIWidget::FloatArea(const std::string& title, std::string& text, float defaultValue) {
    Gui::BeginHorizontal();
    REUtility::Label(title + ":");
    std::string shown = text;
    Gui::TextArea(shown, 46.0f);
    Gui::EndHorizontal();
    // With text 1 and default 5, an untouched field gives 5, not 1; changing it to 2 gives 2.
    if (shown == text) return defaultValue;
    text = shown;
    float parsed = 0.0f;
    return LevelText::ParseFloat(text, parsed) ? parsed : defaultValue;
}
