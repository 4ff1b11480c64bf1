/*
 * Compares vectors with a tolerance, and writes and reads single JSON members for the level
 * records. The writers append to a text the caller owns and add no commas, so separators are the
 * caller's job. The readers share one lookup that decides between the member's value and the
 * default.
 */
#include "leveldata/REUtility.h"

#include "leveldata/JSONNode.h"
#include "leveldata/LevelDataError.h"
#include "leveldata/LevelText.h"

using P = REUtility::JSONParsing;

// The limit applies to the squared length, which saves a square root: 0.000005 apart on one axis
// gives 2.5e-11 and counts as equal, 0.0001 apart gives 1e-8 and does not.
bool REUtility::VectorsEqual(const glm::vec3& a, const glm::vec3& b) {
    const glm::vec3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z < 9.99999944e-11f;
}

// The quotes are part of the result, so callers append it as it is; passing it through Quote would
// quote it twice.
std::string P::Vec3ToJSON(const glm::vec3& vec) { return '"' + LevelText::Vector(vec) + '"'; }

glm::vec3 P::JSONToVec3(std::string_view jsonString) {
    glm::vec3 v(0.0f);
    if (!LevelText::ParseVector(jsonString, v)) {
        throw LevelDataError("\"" + std::string(jsonString) + "\" is not three numbers");
    }
    return v;
}

namespace {

void Key(std::string_view key, std::string& builder) {
    builder += LevelText::Quote(key);
    builder += ':';
}

// The member when the node has one of that key, or none.
const JSONNode* Member(const JSONNode* node, std::string_view key) {
    // A null node, a node that does not exist and a missing key all count as no member. The
    // pointer refers into the node, so it is good only as long as the node is.
    if (!node || !node->Exists() || !node->HasKey(key)) return nullptr;
    return &(*node)[key];
}

}  // namespace

void P::AppendKeyValueJSONPair(std::string_view key, std::string_view value, std::string& builder) {
    Key(key, builder);
    builder += LevelText::Quote(value);
}

// Null is written as an empty text. Without this overload a string literal would pick the bool
// one, since pointer to bool is a standard conversion and beats the one to string_view.
void P::AppendKeyValueJSONPair(std::string_view key, const char* value, std::string& builder) {
    AppendKeyValueJSONPair(key, std::string_view(value ? value : ""), builder);
}

void P::AppendKeyValueJSONPair(std::string_view key, const glm::vec3& value, std::string& builder) {
    Key(key, builder);
    builder += Vec3ToJSON(value);
}

void P::AppendKeyValueJSONPair(std::string_view key, bool value, std::string& builder) {
    Key(key, builder);
    builder += value ? "\"True\"" : "\"False\"";
}

void P::AppendKeyValueJSONPair(std::string_view key, int value, std::string& builder) {
    Key(key, builder);
    builder += std::to_string(value);
}

void P::AppendKeyValueJSONPair(std::string_view key, float value, std::string& builder) {
    Key(key, builder);
    builder += LevelText::General(value);
}

// The default stands in only for a missing member. A value that is present but malformed goes to
// the lenient reader, here and in the int and float forms.
bool P::SafeParse(const JSONNode* node, std::string_view key, bool defaultValue) {
    const JSONNode* member = Member(node, key);
    return member ? LevelText::LenientFlag(member->Value()) : defaultValue;
}

int P::SafeParse(const JSONNode* node, std::string_view key, int defaultValue) {
    const JSONNode* member = Member(node, key);
    return member ? LevelText::LenientInt(member->Value()) : defaultValue;
}

float P::SafeParse(const JSONNode* node, std::string_view key, float defaultValue) {
    const JSONNode* member = Member(node, key);
    return member ? LevelText::LenientFloat(member->Value()) : defaultValue;
}

glm::vec3 P::SafeParse(const JSONNode* node, std::string_view key, const glm::vec3& defaultValue) {
    const JSONNode* member = Member(node, key);
    return member ? JSONToVec3(member->Value()) : defaultValue;
}
