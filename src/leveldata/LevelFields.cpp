/*
 * Turns the keys of one JSON record into typed values. The single-value reads take a key's text
 * from Text and hand it to a LevelText parser; when that refuses, place_.Fail raises the error
 * with the key and the offending text, so no half-read value is returned. Lists go through List
 * instead. The object keeps only references to the node and the place, so both must outlive it.
 */
#include "leveldata/LevelFields.h"

#include "leveldata/LevelText.h"

namespace {

// Has static storage because List returns a reference; a local vector would be gone by the time
// the caller looked at it.
const std::vector<JSONNode>& NoElements() {
    static const std::vector<JSONNode> none;
    return none;
}

}  // namespace

const std::string& LevelFields::Text(std::string_view key) const {
    const JSONNode& value = node_[key];
    if (value.IsObject() || value.IsArray()) place_.Fail(key, "a value was expected, not a list or an object");
    return value.Value();
}

float LevelFields::Float(std::string_view key) const {
    const std::string& text = Text(key);
    float v = 0.0f;
    if (!LevelText::ParseFloat(text, v)) place_.Fail(key, "\"" + text + "\" is not a number");
    return v;
}

// Emptiness is tested first because the strict Float fails on empty text. A text of blanks alone
// is not empty here, so it takes the strict path and fails there.
float LevelFields::Float(std::string_view key, float ifEmpty) const { return Text(key).empty() ? ifEmpty : Float(key); }

int LevelFields::Int(std::string_view key, int ifEmpty) const {
    const std::string& text = Text(key);
    if (text.empty()) return ifEmpty;
    int v = 0;
    if (!LevelText::ParseInt(text, v)) place_.Fail(key, "\"" + text + "\" is not a whole number");
    return v;
}

// The range test also covers ifEmpty, so a default must itself lie between lowest and highest.
int LevelFields::Int(std::string_view key, int ifEmpty, int lowest, int highest) const {
    const int v = Int(key, ifEmpty);
    if (v < lowest || v > highest) {
        place_.Fail(key, "\"" + Text(key) + "\" is not a whole number from " + std::to_string(lowest) + " to " +
                             std::to_string(highest));
    }
    return v;
}

bool LevelFields::Flag(std::string_view key, bool ifEmpty) const {
    const std::string& text = Text(key);
    if (text.empty()) return ifEmpty;
    bool v = false;
    if (!LevelText::ParseFlag(text, v)) place_.Fail(key, "\"" + text + "\" is neither true nor false");
    return v;
}

bool LevelFields::LenientFlag(std::string_view key) const { return LevelText::LenientFlag(Text(key)); }

float LevelFields::LenientFloat(std::string_view key) const { return LevelText::LenientFloat(Text(key)); }

glm::vec3 LevelFields::Vector(std::string_view key, const glm::vec3& ifEmpty) const {
    const std::string& text = Text(key);
    if (text.empty()) return ifEmpty;
    glm::vec3 v(0.0f);
    if (!LevelText::ParseVector(text, v)) place_.Fail(key, "\"" + text + "\" is not three numbers");
    return v;
}

std::vector<glm::vec3> LevelFields::Vectors(std::string_view key) const {
    const std::vector<JSONNode>& elements = List(key);
    std::vector<glm::vec3> out(elements.size());
    for (std::size_t i = 0; i < elements.size(); ++i) {
        // An empty element is an error, not a default: ParseVector needs three numbers. The index
        // in the message counts from 0.
        const std::string& text = elements[i].Value();
        if (!LevelText::ParseVector(text, out[i])) {
            place_.Fail(key, "element " + std::to_string(i) + " \"" + text + "\" is not three numbers");
        }
    }
    return out;
}

const std::vector<JSONNode>& LevelFields::List(std::string_view key) const {
    const JSONNode& value = node_[key];
    // A null counts as no list, like a missing key. This has to come before the array test, which
    // null would fail.
    if (!value.Exists() || value.GetKind() == JSONNode::Kind::Null) return NoElements();
    if (!value.IsArray()) place_.Fail(key, "a list was expected");
    return value.Elements();
}
