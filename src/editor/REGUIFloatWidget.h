#pragma once

#include <string>

// A labelled number field of the inspectors: typing changes only the text; the value changes
// when the field loses the keyboard (Return, keypad Enter, a typed line break or a click on
// another control) and its text reads as a number. Text that does not is left shown, the value
// keeping its last number. Numbers are shown and read in the level files' form.
class REGUIFloatWidget {
public:
    REGUIFloatWidget(std::string name, float defaultValue);

    // Draws the field for this GUI pass.
    float OnDraw();
    // The owner's refresh when its record changed.
    void SetValue(float value);
    float GetValue() const { return m_Value; }
    void ParseTextValue(const std::string& text);
    const std::string& Text() const { return m_TextString; }

private:
    std::string m_TextString;
    std::string m_PreviousTextString;
    std::string m_UniqueName;
    std::string m_Name;
    float m_Value;
};

// Stateless number fields; nothing uses them yet.
class EditorGUIWidget {
public:
    // A row with "title:" and a text area of `text`; a changed text replaces `text` and gives its
    // number, or the default when it does not read as one (or did not change).
    static float FloatArea(const std::string& title, std::string& text, float defaultValue);
};
