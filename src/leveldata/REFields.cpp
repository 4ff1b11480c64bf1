/*
 * Lenient reads of numbers and flags, which judge emptiness on the trimmed text, and the check for
 * a vector that must be there.
 */
#include "leveldata/REFields.h"

#include "leveldata/LevelText.h"

float REFields::Float(std::string_view key, float ifEmpty) const {
    const std::string& text = Text(key);
    return LevelText::Trim(text).empty() ? ifEmpty : LevelText::LenientFloat(text);
}

int REFields::Int(std::string_view key, int ifEmpty) const {
    const std::string& text = Text(key);
    return LevelText::Trim(text).empty() ? ifEmpty : LevelText::LenientInt(text);
}

bool REFields::Flag(std::string_view key, bool ifEmpty) const {
    const std::string& text = Text(key);
    return LevelText::Trim(text).empty() ? ifEmpty : LevelText::LenientFlag(text);
}

glm::vec3 REFields::RequiredVector(std::string_view key) const {
    // Tested first because Vector takes the zero default for an empty text, which would put the
    // record at the origin.
    if (LevelText::Trim(Text(key)).empty()) Place().Fail(key, "a position is needed");
    return m_Strict.Vector(key, glm::vec3(0.0f));
}
