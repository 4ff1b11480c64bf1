/*
 * Builds the message of a LevelDataError from file, record and key; Within extends a copy of the
 * place, so the outer one stays usable for the next record.
 */
#include "leveldata/LevelDataError.h"

void LevelRecordPlace::Fail(std::string_view key, std::string_view problem) const {
    std::string text = file;
    if (!record.empty()) text += ": " + record;
    text += ": key \"" + std::string(key) + "\": " + std::string(problem);
    throw LevelDataError(text);
}

LevelRecordPlace LevelRecordPlace::Within(std::string_view what, std::size_t index) const {
    LevelRecordPlace inner = *this;
    inner.record += ", " + std::string(what) + " " + std::to_string(index);
    return inner;
}
